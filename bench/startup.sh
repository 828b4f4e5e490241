#!/usr/bin/env bash
# Start-up to the shown frame and a clean exit, as whole processes: the application against
# two floor programs holding the same heavy windows, one with a web view and one without,
# run in turn on one virtual display. Prints each run's seconds and peak memory (the
# process and its children: the web engine runs in processes of its own), the medians, and
# as its last lines the ratios app/floor and app/floor-without-web-view; the app runs with
# a returning runner's settings, and once more per round without stored layouts, and once
# more with those settings and a training log of five years (2000 runs), the ratio of that
# start to the plain one printed too.
# Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two runners' settings. "home": a returning runner's, as the program wrote it after its
# first start (the built-in layouts, "Create" in use): made by one start from the settings
# of an older version, which builds the layouts without the first-start welcome box.
# "bare-home": only this version, no layouts; the panes stand as docked, with the
# calculator and the weekly load shown.
mkdir -p "$work/home" "$work/bare-home" "$work/log-home/.local/share/strivora"
"$build/bench/make_log" "$work/log-home/.local/share/strivora/log.sqlite3" 2000 > /dev/null
printf 'LastMajorVersion=1\nLastMinorVersion=7\n' > "$work/home/.Strivora"
printf 'LastMajorVersion=1\nLastMinorVersion=8\n' > "$work/bare-home/.Strivora"
if [ -f "$build/app/zelqhelp.zip" ]; then
  cp "$build/app/zelqhelp.zip" "$work/"
fi

app=$(realpath "$build/bench/startup_bench")
floor=$(realpath "$build/bench/startup_floor")
bare=$(realpath "$build/bench/startup_floor_without_web_view")
# Peak memory of a process tree: the sum of the peak resident sizes of every process in it,
# read from each one's status while it runs (sampled every 20 ms).
cat > "$work/measure.py" <<'PY'
import os, subprocess, sys, time
def tree(pid):
    pids = [pid]
    for p in pids:
        try:
            with open(f"/proc/{p}/task/{p}/children") as f:
                pids += [int(c) for c in f.read().split()]
        except OSError:
            pass
    return pids
def peak(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0
# The time is taken when the process ends (a blocking wait), not at the next sample: a 20 ms
# step would hide a difference of a few per cent.
import threading
peaks = {}
done = threading.Event()
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
def sample():
    while not done.is_set():
        for p in tree(child.pid):
            peaks[p] = max(peaks.get(p, 0), peak(p))
        done.wait(0.02)
sampler = threading.Thread(target=sample)
sampler.start()
child.wait()
seconds = time.monotonic() - start
done.set()
sampler.join()
print(f"{seconds:.3f} {sum(peaks.values())}")
PY
cat > "$work/runs.sh" <<RUNS
cd "$work"
export HOME="$work/home" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
"$app" > /dev/null 2>&1
grep -q '^PerspectiveName0=' "$work/home/.Strivora" || { echo "no layouts stored" >&2; exit 1; }
cp "$work/home/.Strivora" "$work/log-home/.Strivora"
for i in \$(seq $runs); do
  echo "app \$(python3 "$work/measure.py" "$app")"
  echo "app-log \$(HOME="$work/log-home" python3 "$work/measure.py" "$app")"
  echo "app-docked \$(HOME="$work/bare-home" python3 "$work/measure.py" "$app")"
  echo "floor \$(python3 "$work/measure.py" "$floor")"
  echo "bare \$(python3 "$work/measure.py" "$bare")"
done
RUNS
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$work/runs.sh" > "$work/results"

cat "$work/results"
python3 - "$work/results" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
def med(kind, col): return statistics.median(float(r[col]) for r in rows if r[0] == kind)
a, f, b = med("app", 1), med("floor", 1), med("bare", 1)
d = med("app-docked", 1)
print(f"median seconds: app {a:.3f}, app without stored layouts {d:.3f}, floor {f:.3f}, "
      f"floor without web view {b:.3f}")
print(f"median peak memory with children: app {med('app', 2) / 1024:.0f} MiB, "
      f"floor {med('floor', 2) / 1024:.0f} MiB, "
      f"floor without web view {med('bare', 2) / 1024:.0f} MiB")
l = med("app-log", 1)
print(f"median seconds with a five-year log: {l:.3f}; app-with-log/app = {l / a:.3f}")
print(f"app without stored layouts/floor-without-web-view = {d / b:.2f}")
print(f"app/floor = {a / f:.2f}")
print(f"app/floor-without-web-view = {a / b:.2f}")
PY

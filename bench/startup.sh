#!/usr/bin/env bash
# Start-up as a runner meets it, as whole processes on one virtual display at the bench's
# screen (1600x1200): the time from the start of the process until the X server maps its
# window, and the CPU time the process spends in the 3 s after that with nothing asked of
# it. The floors, run in turn with the application: a bare frame with a menu bar and a
# status bar, and the frames holding the same heavy windows the application makes (with a
# web view and without one).
#
# The runner's home: the settings one start writes after a first start at this screen (the
# built-in layouts, the Runs layout among them, "Create" in use), with an empty log and
# with logs made by make_log of 2 000, 8 000 and 20 000 runs with samples; once more with
# 8 000 runs and the Runs layout the one in use at start. Prints each run, the medians and
# as its last lines the ratios: each log against the empty one, the window against the
# bare frame, and the CPU after the window.
# Usage: bench/startup.sh [build folder] [rounds] [log sizes...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-7}
shift $(( $# > 2 ? 2 : $# ))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(2000 8000 20000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/home"
printf 'LastMajorVersion=1\nLastMinorVersion=7\n' > "$work/home/.Strivora"
if [ -f "$build/app/zelqhelp.zip" ]; then
  cp "$build/app/zelqhelp.zip" "$work/"
fi
for size in "${sizes[@]}"; do
  mkdir -p "$work/log-$size/.local/share/strivora"
  "$build/bench/make_log" "$work/log-$size/.local/share/strivora/log.sqlite3" "$size" > /dev/null
done

app=$(realpath "$build/bench/startup_bench")
floor=$(realpath "$build/bench/startup_floor")
web_less=$(realpath "$build/bench/startup_floor_without_web_view")
bare=$(realpath "$build/bench/startup_bare_frame")
# Seconds from the process's start to its window mapped, the CPU seconds after it, and the
# process's peak resident memory in KiB.
cat > "$work/measure.py" <<'PY'
import os, subprocess, sys, time
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True)
mapped, after = None, 0.0
for line in child.stdout:
    word, _, value = line.partition(" ")
    if word == "mapped" and mapped is None:
        mapped = float(value) - start
    elif word == "after":
        after = float(value)
_, status, usage = os.wait4(child.pid, 0)
if mapped is None or status != 0:
    sys.exit(f"{sys.argv[1]}: no window mapped (status {status})")
print(f"{mapped:.4f} {after:.4f} {usage.ru_maxrss}")
PY
# The Runs layout as the one a start restores.
cat > "$work/runs-layout.py" <<'PY'
import sys
path = sys.argv[1]
lines = open(path).read().split("\n")
pairs = dict(line.split("=", 1) for line in lines if "=" in line)
index = next(k[len("PerspectiveName"):] for k, v in pairs.items()
             if k.startswith("PerspectiveName") and v == "Runs")
code = pairs["PerspectiveCode" + index]
lines = [("ExitLayout=" + code if line.startswith("ExitLayout=") else line) for line in lines]
if not any(line.startswith("ExitLayout=") for line in lines):
    lines.insert(lines.index("[Default]") if "[Default]" in lines else len(lines),
                 "ExitLayout=" + code)
open(path, "w").write("\n".join(lines))
PY
cat > "$work/runs.sh" <<RUNS
set -e
cd "$work"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
HOME="$work/home" "$app" > /dev/null 2>&1
grep -q '^PerspectiveName0=' "$work/home/.Strivora" || { echo "no layouts stored" >&2; exit 1; }
for size in ${sizes[*]}; do cp "$work/home/.Strivora" "$work/log-\$size/.Strivora"; done
runs_size=${sizes[1]:-${sizes[0]}}
mkdir -p "$work/runs-layout/.local/share/strivora"
cp "$work/log-\$runs_size/.local/share/strivora/log.sqlite3" "$work/runs-layout/.local/share/strivora/"
cp "$work/home/.Strivora" "$work/runs-layout/.Strivora"
python3 "$work/runs-layout.py" "$work/runs-layout/.Strivora"
for i in \$(seq $runs); do
  echo "bare \$(STRIVORA_BENCH_AFTER=0 python3 "$work/measure.py" "$bare")"
  echo "floor \$(STRIVORA_BENCH_AFTER=0 HOME="$work/home" python3 "$work/measure.py" "$floor")"
  echo "floor-without-web-view \$(STRIVORA_BENCH_AFTER=0 python3 "$work/measure.py" "$web_less")"
  echo "empty \$(STRIVORA_BENCH_AFTER=3 HOME="$work/home" python3 "$work/measure.py" "$app")"
  for size in ${sizes[*]}; do
    echo "log-\$size \$(STRIVORA_BENCH_AFTER=3 HOME="$work/log-\$size" python3 "$work/measure.py" "$app")"
  done
  echo "runs-layout-\$runs_size \$(STRIVORA_BENCH_AFTER=3 HOME="$work/runs-layout" python3 "$work/measure.py" "$app")"
done
RUNS
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$work/runs.sh" > "$work/results"

cat "$work/results"
python3 - "$work/results" "${sizes[@]}" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
sizes = sys.argv[2:]
def med(kind, col=1): return statistics.median(float(r[col]) for r in rows if r[0] == kind)
kinds = [r[0] for r in rows]
names = list(dict.fromkeys(kinds))
for kind in names:
    print(f"median {kind}: window {med(kind):.3f} s, CPU in the 3 s after it {med(kind, 2):.3f} s, "
          f"peak memory {med(kind, 3) / 1024:.0f} MiB")
bare, empty = med("bare"), med("empty")
for size in sizes:
    goal = 1.10 if int(size) >= 20000 else 1.05
    print(f"log of {size} runs/empty log = {med('log-' + size) / empty:.3f} (goal <= {goal:.2f})")
for kind in names:
    if kind.startswith("runs-layout-"):
        print(f"{kind}/empty log = {med(kind) / empty:.3f}")
print(f"app/floor = {empty / med('floor'):.2f}")
print(f"app/floor-without-web-view = {empty / med('floor-without-web-view'):.2f}")
worst = max(med(k, 2) for k in names if k == "empty" or k.startswith("log-"))
print(f"CPU in the 3 s after the window, the most of any log = {worst:.3f} s (goal <= 0.05)")
print(f"window/bare frame = {empty / bare:.2f} (goal <= 2)")
PY

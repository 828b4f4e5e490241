#!/usr/bin/env bash
# Start-up to the shown frame and a clean exit, as whole processes: the application against
# a floor program holding the same heavy windows, run alternately on one virtual display.
# Prints each run's seconds and peak memory, then the medians and their ratio.
# Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A settings file of this version, so no first-start welcome box waits for a click.
mkdir -p "$work/home"
printf 'LastMajorVersion=1\nLastMinorVersion=8\n' > "$work/home/.Strivora"
if [ -f "$build/app/zelqhelp.zip" ]; then
  cp "$build/app/zelqhelp.zip" "$work/"
fi

app=$(realpath "$build/bench/startup_bench")
floor=$(realpath "$build/bench/startup_floor")
# One script for the virtual display to run: alternate the two programs.
cat > "$work/runs.sh" <<RUNS
cd "$work"
export HOME="$work/home" GSETTINGS_BACKEND=memory
for i in \$(seq $runs); do
  /usr/bin/time -f '%e %M' -o "$work/t" "$app" >/dev/null 2>&1; echo "app \$(cat "$work/t")"
  /usr/bin/time -f '%e %M' -o "$work/t" "$floor" >/dev/null 2>&1; echo "floor \$(cat "$work/t")"
done
RUNS
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$work/runs.sh" > "$work/results"

cat "$work/results"
python3 - "$work/results" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
def med(kind, col): return statistics.median(float(r[col]) for r in rows if r[0] == kind)
a, f = med("app", 1), med("floor", 1)
print(f"median seconds: app {a:.3f}, floor {f:.3f}, ratio {a / f:.2f}")
print(f"median peak memory: app {med('app', 2) / 1024:.0f} MiB, floor {med('floor', 2) / 1024:.0f} MiB")
PY

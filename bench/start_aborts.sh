#!/usr/bin/env bash
# Starts and quits the application many times on one virtual display while two busy loops
# load the cores; counts the starts that ended by a signal (aborts) or with an error
# status, and prints the output of each, and of any start that printed anything.
# Usage: bench/start_aborts.sh [build folder] [starts]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
starts=${2:-1000}
app=$(realpath "$build/bench/startup_bench")
source bench/busy_cores.sh

cat > "$work/runs.sh" <<RUNS
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
aborts=0
failed=0
for i in \$(seq $starts); do
  home="$work/home"
  rm -rf "\$home"; mkdir -p "\$home"
  printf 'LastMajorVersion=1\nLastMinorVersion=8\n' > "\$home/.Strivora"
  status=0
  HOME="\$home" timeout 60 "$app" > "$work/out" 2>&1 || status=\$?
  if [ \$status -gt 128 ] && [ \$status -le 192 ]; then
    aborts=\$((aborts + 1))
    echo "start \$i aborted (status \$status):"; cat "$work/out"
  elif [ \$status -ne 0 ]; then
    failed=\$((failed + 1))
    echo "start \$i failed (status \$status):"; cat "$work/out"
  elif [ -s "$work/out" ]; then
    echo "start \$i printed:"; cat "$work/out"
  fi
done
echo "aborts: \$aborts of $starts"
echo "failed starts: \$failed of $starts"
RUNS
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$work/runs.sh"

#!/usr/bin/env bash
# Ends the program with SIGTERM, as a logout does, at random moments of its life while two
# busy loops load the cores: during start-up (returning runner and first start), with each
# of its dialogs open, and idle. Prints per moment how many starts ended by themselves
# within 5 s with the settings written, hung (killed after 5 s), aborted, or died of the
# signal before its handler existed; and the longest time from signal to end.
# Usage: bench/sigterm_hunt.sh [build folder] [scale]   (scale 1: 310 starts)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scale=${2:-1}
program=$(realpath "$build/app/strivora")
probe=$(realpath "$build/tests/signal_probe")
source bench/busy_cores.sh

cat > "$work/hunt.sh" <<'HUNT'
set -u
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
program=$1 probe=$2 work=$3 scale=$4
declare -A starts saved hung aborted early slowest
returning=$'LastMajorVersion=1\nLastMinorVersion=8\n'
older=$'LastMajorVersion=1\nLastMinorVersion=7\n'
now() { date +%s%N; }
random_between() { # milliseconds
  echo $(( $1 + RANDOM % ($2 - $1 + 1) ))
}
# run <row> <store text or -> <delay ms> <command...>; a delay of "open" waits for the
# probe to say its dialog is open, then 0-300 ms more.
run() {
  local row=$1 store=$2 delay=$3; shift 3
  local home="$work/home"
  rm -rf "$home"; mkdir -p "$home"
  [ "$store" = "-" ] || printf '%s' "$store" > "$home/.Strivora"
  HOME="$home" "$@" > "$work/out" 2> "$work/err" &
  local pid=$!
  if [ "$delay" = open ]; then
    for _ in $(seq 1000); do grep -q open "$work/out" 2>/dev/null && break; sleep 0.01; done
    delay=$(random_between 0 300)
  fi
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -TERM "$pid" 2>/dev/null || true
  local sent=$(now) status=0 ended=0
  for _ in $(seq 500); do
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    sleep 0.01
  done
  starts[$row]=$(( ${starts[$row]:-0} + 1 ))
  if [ $ended -eq 0 ]; then
    kill -9 "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
    hung[$row]=$(( ${hung[$row]:-0} + 1 ))
    echo "hung: $row" >&2
    return
  fi
  wait "$pid" || status=$?
  local took=$(( ($(now) - sent) / 1000000 ))
  [ "$took" -gt "${slowest[$row]:-0}" ] && slowest[$row]=$took
  if [ $status -eq 143 ]; then
    early[$row]=$(( ${early[$row]:-0} + 1 ))
  elif [ $status -gt 128 ]; then
    aborted[$row]=$(( ${aborted[$row]:-0} + 1 ))
    echo "aborted ($status): $row"; cat "$work/err" >&2
  elif [ $status -eq 0 ] && grep -q '^LastUser=' "$home/.Strivora" 2>/dev/null; then
    saved[$row]=$(( ${saved[$row]:-0} + 1 ))
  else
    echo "ended with status $status, settings not written: $row" >&2
  fi
}

rows=()
row() { rows+=("$1"); }
row "start-up, 0.05-0.9 s after exec"
for _ in $(seq $((80 * scale))); do
  run "start-up, 0.05-0.9 s after exec" "$returning" "$(random_between 50 900)" "$program"
done
row "first start, 0.1-1.6 s after exec"
for _ in $(seq $((60 * scale))); do
  run "first start, 0.1-1.6 s after exec" - "$(random_between 100 1600)" "$program"
done
for moment in welcome messages save-perspective load-perspective delete-perspective export about; do
  label="$moment open"
  row "$label"
  store=$returning
  case $moment in
    welcome) store=- ;;
    *-perspective) store=$older ;;
  esac
  for _ in $(seq $((20 * scale))); do
    run "$label" "$store" open "$probe" "$moment" --announce
  done
done
row "idle, 2-3 s after exec"
for _ in $(seq $((30 * scale))); do
  run "idle, 2-3 s after exec" "$returning" "$(random_between 2000 3000)" "$program"
done

printf '\n| moment of SIGTERM | starts | ended in 5 s with settings saved | hung (killed after 5 s) | aborted | died of the signal before its handler | slowest end (ms) |\n'
printf '|---|---|---|---|---|---|---|\n'
for r in "${rows[@]}"; do
  printf '| %s | %d | %d | %d | %d | %d | %d |\n' "$r" "${starts[$r]:-0}" "${saved[$r]:-0}" \
    "${hung[$r]:-0}" "${aborted[$r]:-0}" "${early[$r]:-0}" "${slowest[$r]:-0}"
done
HUNT
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$work/hunt.sh" "$program" "$probe" "$work" "$scale"

#!/usr/bin/env bash
# The command line without a display: tests/cli/command_line.sh <strivora>
# Each case: the arguments, the exit status, and what the output must contain.
set -uo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
store='LastMajorVersion=1\nLastMinorVersion=8\nUsers=Default\n[Default]\nLevel=2\nDistance=3\nUnit=1\nPulse=172\nRaceDate=2027-04-18\n'
printf "$store" > "$home/.Strivora"
cp "$home/.Strivora" "$home/store.before"
failed=0

check() {
  local label=$1 expected_status=$2 expected_text=$3
  shift 3
  local output status
  output=$(cd "$home" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$program" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$expected_status" ] || ! grep -qF -- "$expected_text" <<<"$output"; then
    echo "FAILED: $label: status $status (expected $expected_status), output:"
    echo "$output"
    failed=1
  fi
}

check "version" 0 "Strivora 1.8" --version
check "help lists the options" 0 "--export" --help
check "iCalendar export" 0 "" --export "$home/plan.ics"
check "CSV export in a relative path" 0 "" --export plan.csv
check "unknown type names the file" 1 "Cannot export $home/plan.txt" --export "$home/plan.txt"
check "unwritable folder names the file" 1 "Could not write /nonexistent-strivora/plan.csv" \
  --export /nonexistent-strivora/plan.csv
check "export needs a path" 2 "" --export

# The marathon High plan in miles: 18 weeks, the race on its Sunday, the name escaped.
grep -q "^DTSTART;VALUE=DATE:20270418" "$home/plan.ics" || { echo "FAILED: no race day"; failed=1; }
grep -q '^X-WR-CALNAME:Plan for Marathon (42 195m)\\, High level' "$home/plan.ics" ||
  { echo "FAILED: calendar name"; failed=1; }
head -1 "$home/plan.csv" | grep -q "^Subject,Start Date" || { echo "FAILED: CSV header"; failed=1; }
grep -q "miles" "$home/plan.csv" || { echo "FAILED: CSV not in miles"; failed=1; }
cmp -s "$home/.Strivora" "$home/store.before" || { echo "FAILED: the settings were written"; failed=1; }
exit $failed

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

mkdir "$home/watch"
check "workouts of the coming weeks" 0 "written to $home/watch." \
  --export-workouts watch --days 60 --targets pace
check "targets are pulse or pace" 1 "\"speed\" is neither pulse nor pace" \
  --export-workouts "$home/watch" --targets speed
check "days from 1" 1 "the days must be 1 to" --export-workouts "$home/watch" --days 0
check "a folder in no folder" 1 "there is no folder /nonexistent-strivora" \
  --export-workouts /nonexistent-strivora/watch
check "a new folder is made" 0 "written to $home/new-watch." \
  --export-workouts "$home/new-watch" --days 60
[ -d "$home/new-watch" ] || { echo "FAILED: no folder made"; failed=1; }
# As many files as the program said, each a FIT file named by its day.
said=$(cd "$home" && env -u DISPLAY HOME="$home" "$program" --export-workouts watch --days 60 |
       grep -oE '^[0-9]+')
files=$(find "$home/watch" -name '20[0-9][0-9]-[0-9][0-9]-[0-9][0-9] *.fit' | wc -l)
[ -n "$said" ] && [ "$said" -eq "$files" ] ||
  { echo "FAILED: said ${said:-nothing}, wrote $files workout files"; failed=1; }
for file in "$home"/watch/*.fit; do
  [ -e "$file" ] || break
  [ "$(head -c 12 "$file" | tail -c 4)" = ".FIT" ] || { echo "FAILED: $file is no FIT file"; failed=1; }
done

# The marathon High plan in miles: 18 weeks, the race on its Sunday, the name escaped.
grep -q "^DTSTART;VALUE=DATE:20270418" "$home/plan.ics" || { echo "FAILED: no race day"; failed=1; }
grep -q '^X-WR-CALNAME:Plan for Marathon (42 195m)\\, High level' "$home/plan.ics" ||
  { echo "FAILED: calendar name"; failed=1; }
head -1 "$home/plan.csv" | grep -q "^Subject,Start Date" || { echo "FAILED: CSV header"; failed=1; }
grep -q "miles" "$home/plan.csv" || { echo "FAILED: CSV not in miles"; failed=1; }
cmp -s "$home/.Strivora" "$home/store.before" || { echo "FAILED: the settings were written"; failed=1; }
exit $failed

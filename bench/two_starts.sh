#!/usr/bin/env bash
# Two starts at the same moment, each given a watch file: one comes up, the other hands its
# file over and ends. Counts the rounds in which both files reached the log.
# Usage: bench/two_starts.sh [build folder] [rounds]   (run under xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-20}
app=$(realpath "$build/app/strivora")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 LANG=C.UTF-8 LC_ALL=C.UTF-8

run() {
  local day=$1 out=$2
  python3 - "$day" > "$out" <<'PY'
import sys
day = sys.argv[1]
points = "".join(
    f'<trkpt lat="{48.1 + m * 0.0018:.6f}" lon="11.6"><time>{day}T07:{m:02d}:00Z</time></trkpt>'
    for m in range(31))
print(f'<gpx version="1.1"><trk><type>running</type><trkseg>{points}</trkseg></trk></gpx>')
PY
}

handed=0
for round in $(seq "$rounds"); do
  home="$work/home$round"
  mkdir -p "$home"
  printf 'LastMajorVersion=1\nLastMinorVersion=8\n' > "$home/.Strivora"
  run 2026-11-02 "$home/a.gpx"
  run 2026-11-03 "$home/b.gpx"
  (cd "$home" && HOME="$home" XDG_RUNTIME_DIR= exec "$app" a.gpx > "$home/a.out" 2>&1) &
  first=$!
  (cd "$home" && HOME="$home" XDG_RUNTIME_DIR= exec "$app" b.gpx > "$home/b.out" 2>&1) &
  second=$!
  # One of them ends by handing over; the other imports both files.
  entries=0
  for _ in $(seq 100); do
    entries=$(python3 -c "import sqlite3,sys
try: print(sqlite3.connect(sys.argv[1]).execute('select count(*) from entries').fetchone()[0])
except Exception: print(0)" "$home/.local/share/strivora/log.sqlite3")
    [ "$entries" -ge 2 ] && break
    sleep 0.2
  done
  kill -TERM $first $second 2>/dev/null || true
  wait $first $second 2>/dev/null || true
  if [ "$entries" -ge 2 ]; then
    handed=$((handed + 1))
  else
    echo "round $round: $entries of 2 runs logged"; cat "$home/a.out" "$home/b.out"
  fi
done
echo "two starts at once: both files logged in $handed of $rounds rounds"

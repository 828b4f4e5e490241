#!/usr/bin/env bash
# The program as a screen reader and a keyboard user meet it: started on the test display
# with a private D-Bus session and the accessibility bridge on, once in each built-in
# layout, read through the accessibility bus by probe.py.
# Usage: accessibility.sh PROGRAM [LAYOUT...]   (run under xvfb-run)
set -euo pipefail
program=$(readlink -f "$1")
shift
layouts=("$@")
[ ${#layouts[@]} -gt 0 ] || layouts=(Default Create Training Calculator Help)
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"; xprop -root -remove AT_SPI_BUS 2>/dev/null || true' EXIT

# The test runs with the bridge on; everything else as in the other GUI tests.
unset NO_AT_BRIDGE
export HOME="$home" GSETTINGS_BACKEND=memory LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
unset XDG_CONFIG_HOME XDG_DATA_HOME
# Settings of an earlier version: no first-start questions, and the start writes the
# built-in layouts.
# A runner who changed their zones once: the zones pane offers the earlier ones too.
printf 'LastMajorVersion=1\nLastMinorVersion=7\nUsers=Default\nLastUser=Default\n[Default]\nRaceDate=%s\nPulse=172\nZoneHistory=%s km 166 0-0 0-0 300-315 0-0 0-0\n' \
  "$(date -d '+10 weeks' +%F)" "$(date -d '-20 days' +%F)" > "$home/.Strivora"

session() {
  local layout=$1 probe=("${@:2}")
  # The accessibility bus is found through a property of the display's root window first;
  # a program of another test may have left one there that leads to a bus long gone.
  xprop -root -remove AT_SPI_BUS 2>/dev/null || true
  # Ahead of every group: the key belongs to the top level.
  sed -i -e "1i LastPerspective=$layout" -e '/^LastPerspective=/d' -e '/^ExitLayout=/d' \
    "$home/.Strivora"
  (cd "$(dirname "$program")" && exec "$program") > "$home/out" 2>&1 &
  local pid=$!
  local status=0
  PYTHONPATH="$here" /usr/bin/python3 "$here/probe.py" "${probe[@]}" || status=$?
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ $status -ne 0 ]; then
    echo "-- the program printed (layout $layout):"
    cat "$home/out"
  fi
  return $status
}

# A marathon plan made long ago, its first weeks run and nothing since: the log proposes a
# change. The log was made by the starts before.
long_unrun() {
  sed -i -e '/^Distance=/d' -e '/^PlanMadeOn=/d' \
    -e '/^\[Default\]$/a PlanMadeOn=2020-01-01\nDistance=3' "$home/.Strivora"
  local race days first_weeks=()
  race=$(sed -n 's/^RaceDate=//p' "$home/.Strivora" | head -n 1)
  for days in $(seq 100 147); do first_weeks+=("$(date -d "$race -$days days" +%F)"); done
  /usr/bin/python3 "$here/seed_log.py" "$home" "${first_weeks[@]}"
}

if [ "${A11Y_ONLY:-}" ]; then
  export -f session
  export program here home
  # One check alone, while it is written: A11Y_ONLY="Training answer-focus".
  export -f long_unrun
  exec dbus-run-session -- bash -c "openbox --sm-disable >/dev/null 2>&1 & sleep 1; session Default ready && ${A11Y_BEFORE:-:} && session $A11Y_ONLY"
fi

if [ "${A11Y_DUMP:-}" ]; then
  export -f session
  export program here home
  exec dbus-run-session -- bash -c "session Default ready && session $A11Y_DUMP dump"
fi

first_start() {
  # A new runner: no settings at all; the setup must be what the keys and the reader reach.
  local settings="$home/.Strivora"
  mv "$settings" "$settings.kept"
  xprop -root -remove AT_SPI_BUS 2>/dev/null || true
  (cd "$(dirname "$program")" && exec "$program") > "$home/out" 2>&1 &
  local pid=$! status=0
  PYTHONPATH="$here" /usr/bin/python3 "$here/probe.py" first-start || status=$?
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ $status -eq 0 ] || { echo "-- the program printed (first start):"; cat "$home/out"; }
  rm -f "$settings"
  mv "$settings.kept" "$settings"
  return $status
}

run_page() {
  # A run from a watch file handed over at start, then read on its page.
  local file="$home/morning.gpx"
  /usr/bin/python3 - "$file" <<'PY'
import datetime, sys
day = datetime.date.today() - datetime.timedelta(days=3)
start = datetime.datetime(day.year, day.month, day.day, 7, 0, 0)
points = []
for second in range(0, 1801, 5):
    moment = (start + datetime.timedelta(seconds=second)).isoformat()
    points.append(
        f'<trkpt lat="{48.1 + second * (1000 / 300) / 111195.0:.6f}" lon="11.6">'
        f'<ele>{500 + second / 60:.1f}</ele><time>{moment}Z</time><extensions>'
        f'<gpxtpx:TrackPointExtension><gpxtpx:hr>{145 + second // 300 * 3}</gpxtpx:hr>'
        '</gpxtpx:TrackPointExtension></extensions></trkpt>')
with open(sys.argv[1], "w") as out:
    out.write('<?xml version="1.0"?><gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1"'
              ' xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v1"><trk>'
              '<type>running</type><trkseg>' + "".join(points) + '</trkseg></trk></gpx>')
PY
  xprop -root -remove AT_SPI_BUS 2>/dev/null || true
  sed -i -e "1i LastPerspective=Runs" -e '/^LastPerspective=/d' -e '/^ExitLayout=/d' \
    "$home/.Strivora"
  (cd "$(dirname "$program")" && exec "$program" "$file") > "$home/out" 2>&1 &
  local pid=$! status=0
  PYTHONPATH="$here" /usr/bin/python3 "$here/probe.py" run-page || status=$?
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ $status -eq 0 ] || { echo "-- the program printed (run page):"; cat "$home/out"; }
  return $status
}

run_all() {
  local failed=0
  # A window manager gives the focus and says which window is active, as on a desktop.
  openbox --sm-disable >/dev/null 2>&1 &
  local manager=$!
  sleep 1
  first_start || failed=1
  # The first start writes the built-in layouts; the next ones start in one of them.
  session Default ready
  for layout in "${layouts[@]}"; do
    session "$layout" count "$layout" || failed=1
  done
  session Default keyboard || failed=1
  session Training keyboard || failed=1
  session Default spin || failed=1
  session Training today || failed=1
  session Default help || failed=1
  run_page || failed=1
  # Last, as they change what the runner has: the plan Update makes, and a marathon plan
  # begun and left, whose proposal is applied.
  session Default plan-name || failed=1
  long_unrun
  session Training answer-focus || failed=1
  kill "$manager" 2>/dev/null || true
  return $failed
}
export -f session first_start run_page long_unrun run_all
export program here home
layouts_list="${layouts[*]}"
exec dbus-run-session -- bash -c "layouts=($layouts_list); run_all"

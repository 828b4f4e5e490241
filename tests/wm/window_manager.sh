#!/usr/bin/env bash
# The program as a runner meets it on a laptop: on a display of its own with a window manager
# (Openbox), at 1280x800 and 1366x768, in English and German. A first start must bring its
# setup up drawn, on top and active, and take the answers of a runner who does not know a
# threshold pulse; a returning runner's start in every built-in layout, and the first start,
# must print nothing (no GTK warning) on the terminal. In the Training layout the log's and
# the proposal's buttons stand whole on the screen, and every dialog over the window's middle.
# Usage: window_manager.sh PROGRAM SCREEN   (the script starts its own virtual display and
# runs itself again on it)
set -euo pipefail
program=$(readlink -f "$1")
screen=$2
probes=$(cd "$(dirname "$0")/../a11y" && pwd)
here=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$here"' EXIT
failures=0

fail() {
  echo "FAIL ($screen, $lang, $what): $*"
  failures=$((failures + 1))
}

# Starts the program in `home` and waits until a window named $1 is mapped: its id in `id`.
start() {
  local title=$1
  (cd "$(dirname "$program")" && HOME="$home" LANG=$lang LC_ALL=$lang LANGUAGE= \
     exec "$program") > "$home/out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && return 0
    sleep 0.1
  done
  return 1
}

stop() {
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -s "$home/out" ]; then
    fail "the program printed:"
    sed 's/^/    /' "$home/out"
  fi
}

# A marathon High plan made long ago, its race ten weeks ahead, its first weeks run and
# nothing since: the log proposes a change.
race=$(date -d '+10 weeks' +%F)
unrun=$(printf 'Users=Default\nLastUser=Default\n[Default]\nDistance=3\nLevel=2\nPlanMadeOn=2020-01-01\nRaceDate=%s\n' \
  "$race")
first_weeks=()
for days in $(seq 100 147); do first_weeks+=("$(date -d "$race -$days days" +%F)"); done

# A home of that runner in the Training layout: `template`, copied for each start.
make_template() {
  template=$(mktemp -d -p "$here")
  home=$template
  printf 'LastMajorVersion=1\nLastMinorVersion=8\nLastPerspective=Training\n%s' "$unrun" \
    > "$home/.Strivora"
  # A first start makes the training log, once the window is up.
  start "Strivora v" || fail "no main window came up"
  for _ in $(seq 50); do
    [ -e "$home/.local/share/strivora/log.sqlite3" ] && break
    sleep 0.1
  done
  sleep 1
  stop
  /usr/bin/python3 "$probes/seed_log.py" "$home" "${first_weeks[@]}"
}

from_template() {
  home=$(mktemp -d -p "$here")
  cp -a "$template/." "$home/"
}

# The program in `home` with the accessibility bridge on, on a bus of its own, read by the
# accessibility probe: fails unless the named buttons stand whole on the screen.
in_view() {
  dbus-run-session -- env -u NO_AT_BRIDGE HOME="$home" LANG=$lang LC_ALL=$lang LANGUAGE= \
    bash -c 'cd "$(dirname "$0")" && "$0" > /dev/null 2>&1 & pid=$!
             PYTHONPATH="$1" /usr/bin/python3 "$1/probe.py" in-view "${@:2}"; status=$?
             kill -TERM $pid; wait $pid; exit $status' \
    "$program" "$probes" "$@"
}

run_on_display() {
  openbox > /dev/null 2>&1 &
  sleep 1
  for lang in C.UTF-8 de_DE.UTF-8; do
    setup_title="Your training plan"
    [ "$lang" = de_DE.UTF-8 ] && setup_title="Dein Trainingsplan"

    what="first start"
    home=$(mktemp -d -p "$here")
    if ! start "$setup_title"; then
      fail "no setup came up"
    else
      wizard=$id
      # Let the window manager and the toolkit settle, as a runner would look.
      sleep 2
      active=$(xdotool getactivewindow 2>/dev/null || echo none)
      [ "$active" = "$wizard" ] || fail "the setup is not the active window ($active, not $wizard)"
      eval "$(xdotool getwindowgeometry --shell "$wizard")"
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$home/with.png"
      # What lies under the setup: when the setup was never drawn, the screen shows the same.
      xdotool windowunmap --sync "$wizard"
      sleep 0.5
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$home/without.png"
      differing=$(compare -metric AE "$home/with.png" "$home/without.png" /dev/null 2>&1 || true)
      [ "${differing%% *}" -gt $((WIDTH * HEIGHT / 4)) ] 2>/dev/null ||
        fail "the setup's area shows what lies under it ($differing pixels differ)"
      # Through the setup as a runner without a threshold pulse: Next, Next, Next, "I don't
      # know my threshold pulse", Finish. Nothing of it may reach the terminal.
      xdotool windowmap --sync "$wizard"
      xdotool windowactivate --sync "$wizard" 2>/dev/null || true
      for key in Return Return Return Tab space Return; do
        xdotool key "$key"
        sleep 0.5
      done
      sleep 1
      xdotool search --onlyvisible --name "$setup_title" > /dev/null 2>&1 &&
        fail "the setup is still open after Finish"
    fi
    stop
    # The answers were taken: no threshold pulse, kept as 0 when the program ended.
    grep -q "^Pulse=0$" "$home/.Strivora" 2>/dev/null ||
      fail "the setup's answers were not kept"

    for layout in Default Create Training Calculator Help; do
      what="layout $layout"
      home=$(mktemp -d -p "$here")
      printf 'LastMajorVersion=1\nLastMinorVersion=8\nLastPerspective=%s\n' "$layout" \
        > "$home/.Strivora"
      start "Strivora v" || fail "no main window came up"
      sleep 2
      stop
    done

    # The Training layout on the day of the longest training near today, with a proposal
    # waiting: the log buttons and the
    # proposal's stand whole on the screen. Read through the accessibility bus.
    what="Training layout's buttons"
    make_template
    from_template
    buttons=("Training table" "Today"
             "Done..." "Skipped" "Log a run..." "Show..." "Apply" "Not now")
    [ "$lang" = de_DE.UTF-8 ] &&
      buttons=("Trainingstabelle" "Heute"
               "Erledigt …" "Ausgelassen" "Lauf eintragen …" "Vorschau …" "Übernehmen" "Jetzt nicht")
    if ! in_view "${buttons[@]}" > "$home/probe" 2>&1; then
      fail "buttons out of view:"
      grep -v "dbus-daemon\|SpiRegistry" "$home/probe" | sed 's/^/    /'
    fi

    # Every dialog comes up over the window's middle, not in a corner: opened by its keys in
    # the Training layout, where the proposal's and the log's buttons are.
    if [ "$lang" = C.UTF-8 ]; then
      dialogs=("alt+e p|^Plan changes$" "ctrl+l|^Perspectives$" "ctrl+d|^Perspectives$"
               "ctrl+shift+p|^Save perspective$" "F8|^About " "alt+e m|^Move training$"
               "alt+e t|^Threshold pulse from my runs$" "alt+f h|^Publish to calendar server$"
               "alt+f k|^Send workouts to watch$" "alt+w|^Your plan can adapt$"
               "alt+r|^Extra run on ")
    else
      dialogs=("alt+b p|^Planänderungen$" "ctrl+l|^Layouts$" "ctrl+d|^Layouts$"
               "ctrl+shift+p|^Layout speichern$" "alt+v|^Dein Plan kann sich anpassen$"
               "alt+n|^Zusätzlicher Lauf am ")
    fi
    for dialog_keys in "${dialogs[@]}"; do
      keys=${dialog_keys%%|*} title=${dialog_keys#*|}
      what="dialog $title ($keys)"
      from_template
      if ! start "Strivora v"; then
        fail "no main window came up"
        continue
      fi
      main=$id
      # The keys go to the window once the window manager made it active and its panes are
      # made (the day's pane when first shown).
      for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] && break
        xdotool windowactivate "$main" 2>/dev/null || true
        sleep 0.1
      done
      sleep 2
      # shellcheck disable=SC2086 # a menu and its item are two keys
      xdotool key $keys
      dialog=
      for _ in $(seq 100); do
        dialog=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
        [ -n "$dialog" ] && break
        sleep 0.1
      done
      if [ -z "$dialog" ]; then
        fail "the dialog did not come up"
        [ -n "${WM_SHOTS:-}" ] && import -window root "$WM_SHOTS/$lang-${keys// /_}.png"
      else
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$main")"
        main_x=$((X + WIDTH / 2)) main_y=$((Y + HEIGHT / 2))
        eval "$(xdotool getwindowgeometry --shell "$dialog")"
        off_x=$((X + WIDTH / 2 - main_x)) off_y=$((Y + HEIGHT / 2 - main_y))
        [ ${off_x#-} -le 60 ] && [ ${off_y#-} -le 60 ] ||
          fail "the dialog's middle is ${off_x},${off_y} px off the window's"
        xdotool key Escape
      fi
      stop
    done
  done
  [ $failures -eq 0 ]
}

export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
if [ "${3:-}" = --on-display ]; then
  run_on_display
else
  xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" bash "$0" "$program" "$screen" --on-display
fi

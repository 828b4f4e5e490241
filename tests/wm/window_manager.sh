#!/usr/bin/env bash
# The program as a runner meets it on a laptop: on a display of its own with a window manager
# (Openbox), at 1280x800 and 1366x768, in English and German. A first start must bring its
# setup up drawn, on top and active, and take the answers of a runner who does not know a
# threshold pulse; a returning runner's start in every built-in layout, and the first start,
# must print nothing (no GTK warning) on the terminal.
# Usage: window_manager.sh PROGRAM SCREEN   (the script starts its own virtual display and
# runs itself again on it)
set -euo pipefail
program=$(readlink -f "$1")
screen=$2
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

    # A dialog opened from the menu comes up over the window's middle, not in a corner.
    if [ "$lang" = C.UTF-8 ]; then
      what="Edit > Plan changes"
      home=$(mktemp -d -p "$here")
      printf 'LastMajorVersion=1\nLastMinorVersion=8\n' > "$home/.Strivora"
      if start "Strivora v"; then
        main=$id
        sleep 2
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        xdotool key alt+e p
        dialog=
        for _ in $(seq 50); do
          dialog=$(xdotool search --onlyvisible --name "^Plan changes$" 2>/dev/null | head -n 1) || true
          [ -n "$dialog" ] && break
          sleep 0.1
        done
        if [ -z "$dialog" ]; then
          fail "the dialog did not come up"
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
      else
        fail "no main window came up"
      fi
    fi
  done
  [ $failures -eq 0 ]
}

export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
if [ "${3:-}" = --on-display ]; then
  run_on_display
else
  xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" bash "$0" "$program" "$screen" --on-display
fi

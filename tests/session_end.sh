#!/bin/sh
# The end of a session (SIGTERM) closes the program as the runner would: exit status 0 and
# the settings written, even with the first-start welcome box still open.
# Usage: session_end.sh <program> [home]: with a home of the caller's, it is kept.
home=${2:-$(mktemp -d)}
HOME=$home "$1" > "$home/out" 2>&1 &
pid=$!
# Ready when its main window is on the display (up to a minute on a loaded machine).
waited=0
until xwininfo -root -tree 2>/dev/null | grep -q '"Strivora v1.8"'; do
  if ! kill -0 $pid 2>/dev/null || [ $waited -ge 600 ]; then
    echo "the program did not show its window"; cat "$home/out"; kill -9 $pid 2>/dev/null
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
# The program itself, also when it runs under a wrapper: the window names its process.
window=$(xwininfo -root -tree | grep '"Strivora v1.8"' | awk '{print $1}' | head -n 1)
program=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | awk '{print $3}')
kill -TERM "${program:-$pid}"
wait $pid
status=$?
grep -q '^LastMajorVersion=1$' "$home/.Strivora"
saved=$?
cat "$home/out"
[ -n "$2" ] || rm -rf "$home"
test $status -eq 0 && test $saved -eq 0

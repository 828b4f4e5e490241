#!/bin/sh
# The end of a session (SIGTERM) closes the program as the runner would: exit status 0 and
# the settings written, even with the first-start welcome box still open.
# Usage: session_end.sh <program>
home=$(mktemp -d)
HOME=$home "$1" > "$home/out" 2>&1 &
pid=$!
sleep 4
kill -TERM $pid
wait $pid
status=$?
grep -q '^LastMajorVersion=1$' "$home/.Strivora"
saved=$?
cat "$home/out"
rm -rf "$home"
test $status -eq 0 && test $saved -eq 0

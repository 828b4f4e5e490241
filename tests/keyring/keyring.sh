#!/usr/bin/env bash
# keyring.sh <test program> [arguments]: runs the program in a private D-Bus session with a
# keyring daemon of its own, in a throwaway home, so no real keyring is read or written.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" XDG_CACHE_HOME="$home/cache"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  # A login keyring made and unlocked with a throwaway password read from standard input.
  printf "keyring-of-a-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  "$@"
' keyring "$@"

# Sourced by the hunt scripts: a work folder in $work and two busy loops that load the
# cores, both gone when the script ends.
work=$(mktemp -d)
busy=()
cleanup() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
for _ in 1 2; do
  (while :; do :; done) &
  busy+=($!)
done

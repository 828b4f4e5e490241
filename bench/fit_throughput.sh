#!/usr/bin/env bash
# FIT decoding throughput: Strivora's decoder against the protocol's reference decoder (the
# npm package the tests install into the build folder) on the same 100 one-hour runs.
# Usage: bench/fit_throughput.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tests/fit_samples" --runs "$work" 100
ours=$("$build/bench/fit_bench" "$work"/*.fit)
cp bench/fit_sdk_bench.mjs "$build/tests/fitsdk/"
reference=$(cd "$build/tests/fitsdk" && node fit_sdk_bench.mjs "$work"/*.fit)
echo "$ours"
echo "$reference"
python3 - "$ours" "$reference" <<'PY'
import re, sys
ours = float(re.search(r": ([0-9.]+) s", sys.argv[1]).group(1))
reference = float(re.search(r": ([0-9.]+) s", sys.argv[2]).group(1))
print(f"reference/strivora = {reference / ours:.1f} (times faster)")
PY

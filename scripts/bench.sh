#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark; each prints its ratio to its baseline.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
for b in build/release/bin/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" "$@"
done
# Whole-process comparisons, run as a build runs the tools.
echo "== orrin-tools convert"
bench/Tools/convert-vs-openpyxl.sh build/release/bin/orrin-tools

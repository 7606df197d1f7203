#!/usr/bin/env bash
# From a bare checkout to a tested build: install what is missing, configure the sanitizer build,
# build everything and run every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --parallel "$(nproc)" "$@"

#!/usr/bin/env bash
# From a bare checkout to a tested build: install what is missing, configure the sanitizer build,
# build everything and run every test. Where clang and its fuzzer runtime are installed, every fuzz target
# also runs over its seed corpus and then for 20 seconds, all at once, and any crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"

fuzz_status=0
if command -v clang++ >/dev/null && [[ -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ]]; then
    FUZZ_BUILD_JOBS=$(nproc) scripts/fuzz.sh "${FUZZ_SECONDS:-20}" || fuzz_status=$?
else
    echo "fuzz targets skipped: clang with its fuzzer runtime is not installed"
fi

ctest --preset asan --parallel "$(nproc)" "$@"
exit "$fuzz_status"

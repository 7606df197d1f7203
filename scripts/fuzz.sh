#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs every one of them at once, one process
# each at the lowest priority: first over its seed corpus in fuzz/corpus/<target>, then fuzzing for the
# given number of seconds. Prints executions per second and total executions per target, and fails when any
# target crashed, leaked, ran out of memory or hung (its reproducer is then in build/fuzz/findings/<target>).
#   scripts/fuzz.sh [--no-build] [seconds] [target...]      (default 60 seconds, every target)
set -euo pipefail
cd "$(dirname "$0")/.."

build=1
if [[ ${1:-} == --no-build ]]; then
    build=0
    shift
fi
seconds=${1:-60}
shift || true
all=(lua_text json csv xlsx xlsx_parts zip config lzma version)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all[@]}")

if [[ $build == 1 ]]; then
    if command -v ccache >/dev/null; then
        export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
        export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    fi
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --parallel "${FUZZ_BUILD_JOBS:-4}"
fi

out=build/fuzz/runs
rm -rf "$out"
mkdir -p "$out"
export ASAN_OPTIONS=${FUZZ_ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The zip, configuration and LZMA targets write files for every input; memory-backed files keep them fast.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

run_target() {
    local target=$1 binary=build/fuzz/bin/fuzz_$1 seeds=fuzz/corpus/$1
    local work=build/fuzz/work/$1 findings=build/fuzz/findings/$1
    mkdir -p "$work" "$findings"
    local options=(-rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=25 -print_final_stats=1
                   -artifact_prefix="$findings/")
    # The seeds alone first: a regression input that fails again fails here, named by its file.
    if ! nice -n 19 "$binary" "${options[@]}" -runs=0 "$seeds" >"$out/$target.seeds.log" 2>&1; then
        echo "seeds" >"$out/$target.failed"
        return
    fi
    if ! nice -n 19 "$binary" "${options[@]}" -max_total_time="$seconds" "$work" "$seeds" \
        >"$out/$target.log" 2>&1; then
        echo "fuzzing" >"$out/$target.failed"
    fi
}

for target in "${targets[@]}"; do
    run_target "$target" &
done
wait

status=0
printf '%-12s %12s %14s  %s\n' target exec/s executions result
for target in "${targets[@]}"; do
    log=$out/$target.log
    [[ -f $log ]] || log=$out/$target.seeds.log
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    result=ok
    if [[ -f $out/$target.failed ]]; then
        result="FAILED in $(cat "$out/$target.failed"), see $log"
        status=1
        grep -m3 -E 'ERROR|SUMMARY|Test unit written|terminate' "$log" | sed 's/^/    /' >&2 || true
    fi
    printf '%-12s %12s %14s  %s\n' "$target" "${rate:-?}" "${execs:-?}" "$result"
done
exit $status

#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer in build-fuzz/, runs each target for SECONDS on its corpus and
# prints the executions per target.
#
#   bench/fuzz/run.sh SECONDS [TARGET...]        every target when none is named
#
# R14_FUZZ_JOBS targets run at once (default 1). Inputs the fuzzer finds go to
# build-fuzz/corpus/TARGET, a crash, hang or leak to build-fuzz/findings/TARGET/ and the log
# to build-fuzz/logs/TARGET.log. Installs Debian's clang-14 and libclang-rt-14-dev when missing.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$top/build-fuzz"
seconds="${1:?usage: bench/fuzz/run.sh SECONDS [TARGET...]}"
shift
jobs="${R14_FUZZ_JOBS:-1}"
if (($# > 0)); then
    targets=("$@")
else
    mapfile -t targets < <(ls "$top/bench/fuzz/corpus")
fi
for target in "${targets[@]}"; do
    if [[ ! -d "$top/bench/fuzz/corpus/$target" ]]; then
        echo "run.sh: no target $target (see bench/fuzz/corpus)" >&2
        exit 2
    fi
done
bash "$top/scripts/install-deps.sh" packages-checks.txt

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -DR14_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" \
    -DCMAKE_C_FLAGS="$sanitizers -fsanitize=fuzzer-no-link -fno-omit-frame-pointer" \
    -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz-}" >/dev/null

mkdir -p "$build/logs"
fuzz() {
    local target="$1"
    mkdir -p "$build/corpus/$target" "$build/findings/$target"
    local status=0
    # A sanitizer report, crash, hang or leak ends the run with its input in findings/.
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/bin/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
        "$build/corpus/$target" "$top/bench/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 ||
        status=$?
    echo "$status" >"$build/logs/$target.status"
}
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    fuzz "$target" &
done
wait
failed=0
printf '%-20s %12s %8s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
    result=clean
    if [[ "$(cat "$build/logs/$target.status")" != 0 ]]; then
        result="FINDING: see build-fuzz/logs/$target.log"
        failed=1
    fi
    log="$build/logs/$target.log"
    executions=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log" | tail -1)
    time=$(awk '/Done [0-9]+ runs in/ { print $(NF-1) }' "$log" | tail -1)
    printf '%-20s %12s %8s  %s\n' "$target" "${executions:-?}" "${time:-$seconds}" "$result"
done
exit "$failed"

#!/usr/bin/env bash
# The whole report run, checked for memory and undefined-behaviour faults:
#   1. a separate build (build-asan) with AddressSanitizer, UndefinedBehaviorSanitizer and
#      LeakSanitizer; r14-report makes the demo plant's report as PDF, page images, page dump
#      and spreadsheet rows, and the report window's and the module's tests run (window,
#      preview, print to PDF, the host loading the module);
#   2. under valgrind (memcheck), with the normal build: r14-report writing the demo's PDF, and
#      the report window's preview and print tests.
# Any finding ends the script with a non-zero status. The one suppression, with its reason, is
# in valgrind.supp beside this script: a read of Qt's own that memcheck cannot tell is safe.
#
# usage: bench/sanitize/run.sh [asan|valgrind|all]     (default all)
#        R14_ASAN_BUILD_DIR (default build-asan) and R14_BUILD_DIR (default build) pick the
#        build folders; R14_DEMO_DAYS and R14_DEMO_HEAD (default 2 and 200) size the plant.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
what=${1:-all}
asan_build=${R14_ASAN_BUILD_DIR:-$top/build-asan}
build=${R14_BUILD_DIR:-$top/build}
days=${R14_DEMO_DAYS:-2}
head=${R14_DEMO_HEAD:-200}
bash "$top/scripts/install-deps.sh" packages-checks.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The demo's passwords for this run only: the connection file stays in the work folder.
export R14_DEMO_PASSWORD=sanitize-login-1 R14_DEMO_ROLE_PASSWORD=sanitize-role-2

# A demo plant whose last slaughter day is in the past, so its quarters are all loaded.
demo_plant() {
    local tool=$1 folder=$2
    mkdir -p "$folder"
    "$tool" --out "$folder/demo.db" --connection "$folder/conexao.txt" --days "$days" \
        --head-per-day "$head" --first-day 2026-03-02 > "$folder/demo.log"
}

# The report of the whole plant, both date filters off.
report() {
    local tool=$1 folder=$2 format=$3 out=$4
    shift 4
    "$@" "$tool" --connection "$folder/conexao.txt" --out "$out" --format "$format" \
        --no-slaughter-filter --no-loading-filter
}

run_asan() {
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    echo "== AddressSanitizer + UndefinedBehaviorSanitizer + LeakSanitizer ($asan_build)"
    cmake -S "$top" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache > /dev/null
    cmake --build "$asan_build" -j2 --target r14-demo-db r14-report r14-host r14module \
        test_reports test_module > "$work/asan-build.log" ||
        { tail -40 "$work/asan-build.log"; exit 1; }

    # verify_asan_link_order=0: the clock tests put libfaketime before the sanitizer runtime.
    export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    local bin=$asan_build/bin plant=$work/asan
    demo_plant "$bin/r14-demo-db" "$plant"
    for format in pdf png dump csv; do
        report "$bin/r14-report" "$plant" "$format" "$plant/mapa.$format"
        echo "r14-report --format $format: clean"
    done
    echo "-- the report window's and the module's tests"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$asan_build" -j2 --output-on-failure \
        -R 'ReportWindow|ReportRun|ReportCancel|ReportPrintCancel|ReportPreviewPrint|TwoWindows|ReportTool|R14ReportTool|Module|HostProgram|ReportEntry|RunFault|Secret'
}

# The window previewing, printing to a PDF that cannot be written, and asking for the printer.
window_tests='ReportRunTest.EqualSlaughterDatesPassAndThePreviewShowsThePages:RunFaultTest.APdfFileThatCannotBeWrittenIsSaidAndNothingIsLeft:ReportRunTest.PrintMakesThePagesAndAsksForThePrinter'

run_valgrind() {
    echo "== valgrind memcheck ($build)"
    cmake --build "$build" -j2 --target r14-demo-db r14-report > "$work/build.log" ||
        { tail -40 "$work/build.log"; exit 1; }
    local plant=$work/valgrind
    demo_plant "$build/bin/r14-demo-db" "$plant"
    report "$build/bin/r14-report" "$plant" pdf "$plant/mapa.pdf" \
        valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
        --errors-for-leak-kinds=definite --show-leak-kinds=definite --track-origins=yes \
        --num-callers=30 --suppressions="$here/valgrind.supp" --log-file="$work/valgrind.log"
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost' "$work/valgrind.log"
    echo "r14-report under valgrind: $(pdfinfo "$plant/mapa.pdf" | awk '/^Pages:/{print $2}') pages, clean"
    cmake --build "$build" -j2 --target test_reports > "$work/build.log" ||
        { tail -40 "$work/build.log"; exit 1; }
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
        --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=30 \
        --suppressions="$here/valgrind.supp" --log-file="$work/valgrind-window.log" \
        "$build/bin/test_reports" --gtest_brief=1 --gtest_filter="$window_tests"
    grep -E 'ERROR SUMMARY|definitely lost' "$work/valgrind-window.log"
    echo "the window's preview and print under valgrind: clean"
}

case $what in
asan) run_asan ;;
valgrind) run_valgrind ;;
all) run_asan && run_valgrind ;;
*) echo "usage: $0 [asan|valgrind|all]" >&2 && exit 2 ;;
esac

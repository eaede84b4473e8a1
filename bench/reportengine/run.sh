#!/usr/bin/env bash
# Side-by-side run of our report engine and the benchmark peers on the same generated data:
# one line per program with wall seconds, peak memory and pages of its PDF, then the
# engine's own phase times (pagination, PDF, raster per page, time to the first page).
# r14 writes the PDF only, as the ReportLab, fluentReports and KReport peers do; r14_full
# also draws every page as a preview image, as qt_floor does.
# usage: bench/reportengine/run.sh [ROWS]        (default 20000; the README uses 20000 and
#        360000). Builds bench_reportengine in build/ when missing; set R14_BUILD_DIR to use
#        another build directory and R14_BENCH_PEERS to the peers' folder (default: the
#        project's shared/bench-peers).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
rows=${1:-20000}
build=${R14_BUILD_DIR:-$top/build}
peers_src=${R14_BENCH_PEERS:-$top/../shared/bench-peers}
work=$build/bench-reportengine
peers=$work/peers
bench=$build/bin/bench_reportengine

if [ ! -x "$bench" ]; then
    cmake -S "$top" -B "$build" > /dev/null
    cmake --build "$build" --target bench_reportengine -j2 > /dev/null
fi
"$here/setup-peers.sh" "$peers_src" "$peers"

mkdir -p "$work/out"
data=$work/data_$rows.csv
[ -f "$data" ] || /usr/bin/python3 "$peers/gen_data.py" "$rows" 42 > "$data"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

declare -A cmd=(
    [r14]="$bench $data $work/out/r14.pdf pdf"
    [r14_full]="$bench $data $work/out/r14_full.pdf full"
    [reportlab]="/usr/bin/python3 $peers/peer_reportlab.py $data $work/out/reportlab.pdf"
    [fluentreports]="node $peers/node/peer_fluentreports.js $data $work/out/fluentreports.pdf"
    [kreport]="$peers/kreport/peer_kreport $peers/kreport/grouped.kreport $data $work/out/kreport.pdf"
    [qt_floor]="$peers/qtfloor/build/qt_floor $data $work/out/qt_floor.pdf rect"
)
echo "rows=$rows  $(nproc) cores  $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-14s %8s %11s %6s\n' program wall_s maxrss_MiB pages
for program in r14 r14_full reportlab fluentreports kreport qt_floor; do
    if ! /usr/bin/time -f '%e %M' -o "$work/out/time.txt" ${cmd[$program]} \
        > "$work/out/$program.log" 2>&1; then
        printf '%-14s failed: see %s\n' "$program" "$work/out/$program.log"
        continue
    fi
    read -r wall rss < <(tail -1 "$work/out/time.txt")
    pages=$(pdfinfo "$work/out/$program.pdf" | awk '/^Pages:/{print $2}')
    printf '%-14s %8.2f %11d %6s\n' "$program" "$wall" "$((rss / 1024))" "$pages"
done
echo
echo "r14_full phases (PDF, then every page as a preview image):"
grep -v '^QStandardPaths' "$work/out/r14_full.log"
echo "qt_floor phases:"
grep -v '^QStandardPaths' "$work/out/qt_floor.log"

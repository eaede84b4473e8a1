#!/usr/bin/env bash
# The report run end to end on a 30-day, 2,000-head demo plant, for one loading day and for
# the whole month: click to first page on screen, to last page, and to a written PDF, each
# beside the report query alone and the report engine alone on the same rows, measured in
# the same run, with peak memory. Medians of RUNS runs; every measure in its own process.
# Usage: bench/report_run/run.sh [BUILD_DIR] [RUNS]     (default build/ and 3 runs)
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
runs="${2:-3}"
bench="$build/bin/bench_report_run"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target bench_report_run r14-demo-db -j2 >/dev/null

source "$top/bench/month_plant.sh"
connection="$(month_plant "$build")"
work="$build/bench-report-run"
mkdir -p "$work"

# The median of the numbers given, one per line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Runs one measure RUNS times; prints "rows pages first last peak" as medians.
measure() {
    local what="$1" day="$2" lines=()
    for ((run = 1; run <= runs; run++)); do
        local args=(--connection "$connection" --measure "$what" --pdf "$work/mapa.pdf"
                    --xlsx "$work/mapa.xlsx")
        [[ -n "$day" ]] && args+=(--loading-day "$day")
        lines+=("$("$bench" "${args[@]}")")
        rm -f "$work/mapa.pdf" "$work/mapa.xlsx"
    done
    local rows pages
    rows=$(printf '%s\n' "${lines[@]}" | awk '{ print $2 }' | head -1)
    pages=$(printf '%s\n' "${lines[@]}" | awk '{ print $3 }' | median)
    echo "$rows $pages $(printf '%s\n' "${lines[@]}" | awk '{ print $4 }' | median)" \
         "$(printf '%s\n' "${lines[@]}" | awk '{ print $5 }' | median)" \
         "$(printf '%s\n' "${lines[@]}" | awk '{ print $6 }' | median)"
}

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC'), $runs runs"
printf '%-6s %-10s %7s %6s %9s %9s %9s\n' case measure rows pages first_s last_s peak_MiB
for scope in day month; do
    day=""; [[ "$scope" == day ]] && day=2026-01-20
    declare -A first=() last=() peak=()
    for what in query engine engine-pdf preview pdf find xlsx; do
        read -r rows pages f l p <<<"$(measure "$what" "$day")"
        first[$what]=$f; last[$what]=$l; peak[$what]=$p
        printf '%-6s %-10s %7s %6s %9s %9s %9s\n' "$scope" "$what" "$rows" "$pages" "$f" "$l" "$p"
    done
    # A measure that failed has no figure, and its goal is not met.
    awk -v s="$scope" -v q="${first[query]}" -v ql="${last[query]}" -v e="${last[engine]}" \
        -v ep="${last[engine-pdf]}" -v f="${first[preview]}" -v p="${last[pdf]}" \
        -v m="${peak[preview]}" -v fs="${first[find]}" -v fm="${peak[find]}" \
        -v xm="${peak[xlsx]}" 'BEGIN {
        printf "%s: first page on screen %.2f s, goal <= %.2f (1.1 x report query + 0.2): %s\n", s, f, 1.1*q+0.2, (f != "" && f <= 1.1*q+0.2) ? "met" : "MISSED"
        printf "%s: engine with its PDF %.2f s, PDF alone %.2f s beside the engine alone %.2f s\n", s, ep, ep-e, e
        printf "%s: PDF written %.2f s, goal <= %.2f (1.25 x (queries + engine alone)): %s\n", s, p, 1.25*(ql+e), (p != "" && p <= 1.25*(ql+e)) ? "met" : "MISSED"
        if (s == "month") printf "month: preview peak %.0f MiB, goal < 600: %s\n", m, (m < 600) ? "met" : "MISSED"
        printf "%s: SISBOV found %.3f s after the pages are made, goal < 1: %s\n", s, fs, (fs != "" && fs < 1) ? "met" : "MISSED"
        if (s == "month") printf "month: peak with the search %.0f MiB, with the workbook %.0f MiB, goal < 600: %s\n", fm, xm, (fm < 600 && xm < 600) ? "met" : "MISSED"
    }'
done

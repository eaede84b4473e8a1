#!/usr/bin/env bash
# The report and legend queries as the report run opens them (translated, into the in-memory
# dataset) against hand-written SQLite queries over the same file: one loading day in the
# middle of the month and the whole month of a 30-day, 2,000-head demo plant. The plant is
# built once into the build folder and reused by later runs.
# Usage: bench/report_queries/run.sh [BUILD_DIR] [RUNS]     (default build/ and 5 runs)
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$top/build}"
runs="${2:-5}"
bench="$build/bin/bench_report_queries"
demo="$build/bin/r14-demo-db"

if [[ ! -x "$bench" || ! -x "$demo" ]]; then
    cmake -S "$top" -B "$build" >/dev/null
    cmake --build "$build" --target bench_report_queries r14-demo-db -j2 >/dev/null
fi

work="$build/bench-report-queries"
plant="$work/plant-30x2000.db"
connection="$work/connection.txt"
mkdir -p "$work"
if [[ ! -f "$plant" || ! -f "$connection" ]]; then
    rm -f "$plant" "$connection"
    "$demo" --out "$plant" --connection "$connection" \
        --days 30 --head-per-day 2000 --seed 1 --first-day 2026-01-05 >/dev/null
fi

echo "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'), plant $plant"
"$bench" --connection "$connection" --day 2026-01-20 --runs "$runs"

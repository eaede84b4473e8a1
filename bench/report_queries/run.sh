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

source "$top/bench/month_plant.sh"
connection="$(month_plant "$build")"

echo "$(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'), plant of $connection"
"$bench" --connection "$connection" --day 2026-01-20 --runs "$runs"

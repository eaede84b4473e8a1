#!/usr/bin/env bash
# Builds a demo plant of realistic size (30 days, 2,000 head a day) in a temporary folder
# and reports how long it took and how big the file is. The plant is thrown away.
# Usage: bench/demo_db/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$top/build}"
runs="${2:-1}"
tool="$build/bin/r14-demo-db"
if [[ ! -x "$tool" ]]; then
    echo "run.sh: $tool not found; build the target r14-demo-db first" >&2
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

times=()
for ((run = 1; run <= runs; run++)); do
    rm -f "$work/plant.db" "$work/connection.txt"
    start=$(date +%s%N)
    "$tool" --out "$work/plant.db" --connection "$work/connection.txt" \
        --days 30 --head-per-day 2000 --seed 1 --first-day 2026-01-05 >"$work/summary.txt"
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
rows=$(awk '/^Total rows/ { print $3 }' "$work/summary.txt")
bytes=$(stat -c %s "$work/plant.db")
awk -v rows="$rows" -v median="$median" -v runs="$runs" -v each="${times[*]}" -v bytes="$bytes" \
    'BEGIN {
        printf "demo plant 30 days x 2000 head: %s rows\n", rows
        printf "build time: median %.1f s of %d run(s) (%s ms each)\n", median / 1000, runs, each
        printf "file size: %.1f MiB\n", bytes / 1048576
    }'

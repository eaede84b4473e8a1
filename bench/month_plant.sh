# Sourced by the benches: the 30-day, 2,000-head demo plant they measure on, built once into
# the build folder with r14-demo-db and reused by later runs of any bench.
#   month_plant BUILD_DIR     prints the plant's connection file
month_plant() {
    local build="$1"
    local work="$build/bench-plant-30x2000"
    local plant="$work/plant.db" connection="$work/connection.txt"
    mkdir -p "$work"
    if [[ ! -f "$plant" || ! -f "$connection" ]]; then
        rm -f "$plant" "$connection"
        "$build/bin/r14-demo-db" --out "$plant" --connection "$connection" \
            --days 30 --head-per-day 2000 --seed 1 --first-day 2026-01-05 >/dev/null
    fi
    echo "$connection"
}

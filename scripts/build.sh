#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: the targets named as
# arguments (`build.sh r14-host r14module`), or everything when none is named.
# R14_WERROR=ON|OFF turns warnings into errors; unset, the last choice stays.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
options=()
[[ -n "${R14_WERROR:-}" ]] && options+=("-DR14_WERROR=$R14_WERROR")
cmake -S "$top" -B "$top/build" "${options[@]}" >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$top/build" -j"$(nproc)" "${targets[@]}"

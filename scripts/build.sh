#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DR14_WERROR="${R14_WERROR:-OFF}" >/dev/null
cmake --build "$top/build" -j"$(nproc)"

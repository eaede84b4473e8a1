#!/usr/bin/env bash
# Sets everything up, builds warning-free and runs every test.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
R14_WERROR=ON bash "$top/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails after five minutes instead of holding the run.
ctest --test-dir "$top/build" --output-on-failure --timeout 300 -j"$(nproc)"

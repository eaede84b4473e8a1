#!/usr/bin/env bash
# Builds the Debian package build/r14-modulo_<version>_amd64.deb: only what it installs, for
# the prefix /usr where Debian puts a package's files (r14-host looks for the module there).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
bash "$top/scripts/build.sh" r14module r14-host r14-report r14-sql r14-demo-db man_pages
cd "$top/build"
cpack -G DEB

#!/usr/bin/env bash
# Copies the benchmark peers (ReportLab, fluentReports, KReport and the Qt floor program)
# out of the shared folder, which is read-only, and builds them there.
# usage: setup-peers.sh SHARED_PEERS_DIR WORK_DIR
# Needs (as root): apt-get install python3-reportlab libkreport3-dev qtbase5-dev nodejs npm
#                  fonts-liberation poppler-utils time
set -euo pipefail
src=$1
dst=$2
if [ -x "$dst/qtfloor/build/qt_floor" ] && [ -x "$dst/kreport/peer_kreport" ] &&
   [ -d "$dst/node/node_modules" ] && [ -f "$dst/kreport/grouped.kreport" ]; then
    exit 0
fi
mkdir -p "$dst"
cp -r "$src/." "$dst/"
chmod -R u+w "$dst"
(cd "$dst/node" && npm ci --no-audit --no-fund > /dev/null)
"$dst/kreport/build.sh" 2> /dev/null
(cd "$dst/kreport" && python3 make_kreport.py > grouped.kreport)
cmake -S "$dst/qtfloor" -B "$dst/qtfloor/build" > /dev/null
cmake --build "$dst/qtfloor/build" > /dev/null

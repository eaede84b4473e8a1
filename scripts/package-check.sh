#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with the packages it declares, runs
# the installed programs from a folder of their own (a one-day demo plant, its report as a
# PDF, the host loading the module from its installed place), then purges the package and
# checks that nothing of it is left. Needs root; a copy of r14-modulo installed before is
# replaced and purged too.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [[ $(id -u) -ne 0 ]]; then
    echo "package-check.sh installs the package: run it as root" >&2
    exit 1
fi
bash "$top/scripts/package.sh"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$top/build/CMakeCache.txt")"
package="$top/build/r14-modulo_${version}_amd64.deb"
programs=(r14-host r14-report r14-sql r14-demo-db)
work="$(mktemp -d)"
# The machine is left as it was found, whatever failed.
cleanUp() {
    rm -rf "$work"
    apt-get purge -y -qq r14-modulo >/dev/null 2>&1 || true
}
trap cleanUp EXIT
fail() {
    echo "package-check.sh: $*" >&2
    exit 1
}

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install --reinstall -y -qq "$package"

echo "Installed: every program, the module in its private folder, the pages and documents"
for program in "${programs[@]}"; do
    [[ -x "/usr/bin/$program" ]] || fail "/usr/bin/$program is missing"
    [[ -f "/usr/share/man/man1/$program.1.gz" ]] || fail "the manual page of $program is missing"
    page="$(zcat "/usr/share/man/man1/$program.1.gz")"
    grep -q -F -- '\-\-connection' <<<"$page" ||
        fail "the manual page of $program does not hold its --help"
done
[[ -f /usr/lib/r14-modulo/libr14module.so ]] || fail "the module is not in /usr/lib/r14-modulo"
for document in README.md copyright; do
    [[ -f "/usr/share/doc/r14-modulo/$document" ]] || fail "$document is missing"
done

# Nothing of the source or build tree is reachable from here: each program finds its own.
cd "$work"
echo "Running the installed programs in $work"
help="$(QT_QPA_PLATFORM=offscreen timeout 60 r14-host --help)"
grep -q -F -- '--module' <<<"$help" || fail "r14-host --help does not show its options"
timeout 300 r14-demo-db --out planta.db --connection conn.txt --days 1 >/dev/null
quarters="$(timeout 60 r14-sql --connection conn.txt "SELECT COUNT(*) QUARTOS FROM ZELTA_PCP.QUARTEIO")"
[[ "$quarters" =~ ^QUARTOS$'\n'[1-9][0-9]*$ ]] || fail "r14-sql found no quarters in the demo plant"
timeout 300 r14-report --connection conn.txt --out mapa.pdf --no-loading-filter \
    --no-slaughter-filter
[[ -s mapa.pdf ]] || fail "r14-report wrote no mapa.pdf"
pages="$(pdfinfo mapa.pdf)" || fail "pdfinfo cannot read mapa.pdf"
grep -q -E '^Pages: +[1-9]' <<<"$pages" || fail "mapa.pdf has no pages"
# The host loads the module from the package's folder with no --module, as the ERP would.
opened="$(QT_QPA_PLATFORM=offscreen timeout 120 r14-host --connection conn.txt \
    --close-after 500)" || fail "the installed r14-host failed"
[[ "$opened" == "janela: R14 - Mapeamento Expedição Quartos" ]] ||
    fail "the installed r14-host did not open the report window: $opened"
cd /

echo "Purging r14-modulo"
apt-get purge -y -qq r14-modulo >/dev/null
if dpkg -s r14-modulo >/dev/null 2>&1; then
    fail "dpkg still knows r14-modulo after the purge"
fi
left=()
for path in /usr/lib/r14-modulo /usr/share/doc/r14-modulo /usr/bin/r14-* \
    /usr/share/man/man1/r14-*; do
    [[ -e "$path" ]] && left+=("$path")
done
[[ ${#left[@]} -eq 0 ]] || fail "left behind after the purge: ${left[*]}"
echo "Package check passed: r14-modulo $version installed, ran and purged cleanly"

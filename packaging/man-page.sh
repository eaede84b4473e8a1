#!/usr/bin/env bash
# Writes the gzipped manual page of one of the programs from its own --help, so the page says
# what the program says:
#   man-page.sh PROGRAM VERSION SUMMARY OUT.1.gz
# Lines at the margin flow as paragraphs, the usage line alone; indented lines (the options and
# their columns) are kept as printed.
set -euo pipefail
program="$1" version="$2" summary="$3" out="$4"
name="$(basename "$program")"
# Run by its bare name, so the usage line names the program and not the build folder.
help="$(PATH="$(dirname "$program"):$PATH" QT_QPA_PLATFORM=offscreen "$name" --help 2>/dev/null)"
[[ -n "$help" ]] || { echo "man-page.sh: $name --help printed nothing" >&2; exit 1; }

# A backslash, a dot or quote opening a line and a minus read as the man format's own.
escape() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\([.']\)/\\\\\&\1/"; }

page() {
    echo "'\\\" -*- coding: UTF-8 -*-"
    echo ".TH ${name^^} 1 \"\" \"r14-modulo $version\" \"Módulo R14\""
    echo ".ad l"
    echo ".nh"
    echo ".SH NOME"
    echo "$(escape <<<"$name") \\- $(escape <<<"$summary")"
    echo ".SH DESCRIÇÃO"
    local kept=no
    while IFS= read -r line; do
        if [[ "$line" =~ ^[[:space:]] ]]; then
            [[ $kept == no ]] && echo ".nf" && kept=yes
            printf '%s\n' "$line" | escape
            continue
        fi
        [[ $kept == yes ]] && echo ".fi" && kept=no
        if [[ -z "$line" ]]; then
            echo ".PP"
        elif [[ "$line" =~ ^([Uu]sage|Uso): ]]; then
            printf '%s\n' "$line" | escape
            echo ".br"
        else
            printf '%s\n' "$line" | escape
        fi
    done <<<"$help"
    [[ $kept == yes ]] && echo ".fi"
    return 0
}

page | gzip -9n >"$out.tmp"
mv "$out.tmp" "$out"

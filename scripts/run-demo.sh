#!/usr/bin/env bash
# Sets everything up, builds the demo plant at var/demo.db when it is missing, shows what it
# holds through the module's own Oracle statements, then opens the report through r14-host,
# which loads the module as the ERP does. Needs a graphical desktop for the report window.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
# Only what the demo runs; the tests, benchmarks and fuzz targets are left to scripts/test.sh.
bash "$top/scripts/build.sh" r14module r14-host r14-demo-db r14-sql
mkdir -p "$top/var"
db="$top/var/demo.db"
connection="$top/var/demo-connection.txt"
if [[ ! -f "$db" || ! -f "$connection" ]]; then
    rm -f "$db" "$connection"
    "$top/build/bin/r14-demo-db" --out "$db" --connection "$connection"
fi
echo "Demo database: $db"
echo "Connection file: $connection"
# The connection file is written once, with the plant, whose last slaughter day it dates.
echo "Last slaughter day of the demo: $(date -r "$connection" +%d/%m/%Y)" \
     "(untick \"Carregamento\" and press \"Visualiza\" on that day)"
tables=(ZELTA_FIS.EMPRESA ZELTA_PCP.LINHA_PRODUCAO ZELTA_PCP.FAMILIA ZELTA_VEN.PRODUTO
        ZELTA_PEC.DESTINO_ABATE ZELTA_FIN.CLIENTE ZELTA_VEN.PEDIDO ZELTA_VEN.ROMANEIO
        ZELTA_PEC.LOTE_ABATE ZELTA_PEC.REGISTRO_ABATE ZELTA_PCP.QUARTEIO
        ZELTA_PCP.LOTE_ENTRADA ZELTA_VEN.ITEM_PEDIDO_LOTE ZELTA_VEN.RECEPCAO_PRODUTO)
statement=""
for table in "${tables[@]}"; do
    [[ -n "$statement" ]] && statement+=" UNION ALL "
    statement+="SELECT '$table' TABELA, COUNT(*) LINHAS FROM $table"
done
"$top/build/bin/r14-sql" --connection "$connection" "$statement"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No graphical display: run this from a desktop session (or under xvfb-run)." >&2
    exit 1
fi
exec "$top/build/bin/r14-host" --connection "$connection"

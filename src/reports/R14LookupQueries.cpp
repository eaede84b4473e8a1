/*
 * Builds the lookup statements as lists of lines, which the callers join with newlines before
 * handing them to the dialogs. Only Pedido depends on an input.
 */
#include "R14LookupQueries.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace R14LookupQueries {

QStringList Habilitacao() {
    // The UNION ALL adds a row with code 0 and ATIVO 0 alongside the table's rows.
    return {u"SELECT ID_DESTINO_ABATE \"Código\","_s,
            u"       SIGLA||' - '||DESCRICAO \"Descrição\","_s,
            u"       ATIVO"_s,
            u"  FROM ZELTA_PEC.DESTINO_ABATE"_s,
            u"UNION ALL"_s,
            u"SELECT 0 \"Código\","_s,
            u"       '< Todos >' \"Descrição\","_s,
            u"       0 ATIVO"_s,
            u"  FROM DUAL"_s};
}

QStringList Pedido(double romaneio) {
    // Format 'g' with 15 digits prints integers of up to 15 digits without an exponent, e.g. 4521
    // as "4521".
    const QString r = QString::number(romaneio, 'g', 15);
    // decode(r, 0, column, r) makes the filter compare the column with itself when r is 0, which
    // keeps every row whose packing list is not null; otherwise only rows equal to r are kept.
    return {u"SELECT *"_s,
            u"  FROM (SELECT p.sequencial_pedido \"Pedido\","_s,
            u"               p.data_faturamento \"Data Emissão\","_s,
            u"               p.codigo_empresa \"Código Empresa\","_s,
            u"               p.sequencial_romaneio \"Romaneio\""_s,
            u"          FROM zelta_ven.pedido p"_s,
            u"         where p.sequencial_romaneio = decode("_s + r +
                u",0, p.sequencial_romaneio,"_s + r + u"))"_s};
}

QStringList Romaneio() {
    // The inner join chain leads from quarters, through entry lots matched on numero_caixa, to
    // order items and orders, so only packing lists reached that way are listed. "order by 2 desc"
    // sorts on the converted date.
    return {u"select sequencial_romaneio \"Romaneio\","_s,
            u"       data \"Data\""_s,
            u"  from (select SEQUENCIAL_ROMANEIO,"_s,
            u"               to_date(R.DATA,'DD/MM/YYYY') DATA"_s,
            u"          from ZELTA_VEN.ROMANEIO R"_s,
            u"         where R.SEQUENCIAL_ROMANEIO in"_s,
            u"               (select distinct pe.sequencial_romaneio"_s,
            u"                  from zelta_pcp.quarteio q,"_s,
            u"                       zelta_pec.registro_abate r,"_s,
            u"                       zelta_pcp.lote_entrada leq,"_s,
            u"                       zelta_pcp.lote_entrada le,"_s,
            u"                       zelta_ven.item_pedido_lote itl,"_s,
            u"                       zelta_ven.item_pedido it,"_s,
            u"                       zelta_ven.pedido pe"_s,
            u"                 where r.id_registro_abate = q.id_registro_abate"_s,
            u"                   and leq.id_lote_entrada = q.id_lote_entrada"_s,
            u"                   and leq.numero_caixa = le.numero_caixa"_s,
            u"                   and le.id_item_pedido_lote = itl.id_item_pedido_lote"_s,
            u"                   and it.sequencial_item_pedido = itl.sequencial_item_pedido"_s,
            u"                   and it.sequencial_pedido = pe.sequencial_pedido)"_s,
            u"         order by to_date(R.DATA,'DD/MM/YYYY') desc)"_s,
            u" order by 2 desc"_s};
}

} // namespace R14LookupQueries

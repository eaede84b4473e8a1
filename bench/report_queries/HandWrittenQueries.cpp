/*
 * Builds the hand-written SQLite text of the report and legend statements by filling placeholders
 * in fixed query text. Each statement is a UNION ALL of three SELECTs, one per entry of
 * branches(), and each entry supplies the join, column and filter texts that differ between side
 * A, side B and received quarters. report() puts the invoices CTE in front of the union and orders
 * its rows, while legend() groups the union's rows into counts and weights. bindings() supplies
 * the named values: :linha and :usuario always, :inicio and :fim only when a period is given.
 */
#include "HandWrittenQueries.h"

#include "dbaccess/DateText.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace HandWrittenQueries {
namespace {

// What tells the three branches apart: side A and side B quarters cut in this plant, and
// quarters received from another establishment.
struct Branch {
    QString reception;    // joins of the quarter's own entry lot to its reception
    QString slaughterLot; // join of the slaughter lot
    QString location;     // warehouse location of the side
    // Expression the DA join matches against. For side A it is the first non-null of side A's
    // final origin, side B's, the slaughter lot's destination and the entry lot's origin; side B
    // tries its own column first; received quarters take the reception's destination.
    QString destination;
    // Filter on Q.BANDA; the received branch uses the text "1", which is true for either side, so
    // both sides are listed.
    QString side;
    QString sif;          // SIF code of the traceability code, never null in a listed row
    QString codigoSif;    // the report's SIF column
    QString conformSides; // the sides whose conformity the STATUS column lists
};

// Built once, on the first call, and shared by every later call. The entries' order (side A, side
// B, received) is the order of the SELECTs in the union.
const std::array<Branch, 3>& branches() {
    // Sides A and B require the entry lot to have no reception item; their text is appended to the
    // ON of the LOQ join. The received branch instead inserts two joins to its reception tables
    // and keeps rows without a slaughter lot through a LEFT JOIN. Its SIF column is a space
    // followed by the SIF padded to four digits.
    static const std::array<Branch, 3> all{{
        {u"AND LOQ.ID_ITEM_RECEPCAO_PRODUTO IS NULL"_s,
         u"JOIN \"ZELTA_PEC.LOTE_ABATE\" L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"_s,
         u"R.ID_ENDERECO_ALMOXARIFADO"_s,
         u"coalesce(R.PROCEDENCIA_FINAL, R.PROCEDENCIA_FINAL_B, L.ID_DESTINO_ABATE,"
         " LO.PROCEDENCIA)"_s,
         u"Q.BANDA = 1"_s, u"coalesce(LO.CODIGO_SIF, LP.SIF, EMP.SIF)"_s,
         u"coalesce(LO.CODIGO_SIF, LP.SIF, EMP.SIF)"_s,
         u"CASE WHEN PA.UTILIZA_DESCLASSIFICACAO_BANDA = 1 THEN 'A' ELSE 'AB' END"_s},
        {u"AND LOQ.ID_ITEM_RECEPCAO_PRODUTO IS NULL"_s,
         u"JOIN \"ZELTA_PEC.LOTE_ABATE\" L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"_s,
         u"coalesce(R.ID_ENDERECO_ALMOXARIFADO_B, R.ID_ENDERECO_ALMOXARIFADO)"_s,
         u"coalesce(R.PROCEDENCIA_FINAL_B, R.PROCEDENCIA_FINAL, L.ID_DESTINO_ABATE,"
         " LO.PROCEDENCIA)"_s,
         u"Q.BANDA = 2"_s, u"coalesce(LO.CODIGO_SIF, LP.SIF, EMP.SIF)"_s,
         u"coalesce(LO.CODIGO_SIF, LP.SIF, EMP.SIF)"_s,
         u"CASE WHEN PA.UTILIZA_DESCLASSIFICACAO_BANDA = 1 THEN 'B' ELSE 'AB' END"_s},
        {u"JOIN \"ZELTA_VEN.ITEM_RECEPCAO_PRODUTO\" IRP"
         " ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LOQ.ID_ITEM_RECEPCAO_PRODUTO\n"
         "  JOIN \"ZELTA_VEN.RECEPCAO_PRODUTO\" RP"
         " ON RP.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO"_s,
         u"LEFT JOIN \"ZELTA_PEC.LOTE_ABATE\" L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"_s,
         u"R.ID_ENDERECO_ALMOXARIFADO"_s, u"coalesce(RP.ID_DESTINO_ABATE, LO.PROCEDENCIA)"_s,
         u"1"_s, u"IRP.SIF"_s, u"' ' || printf('%04d', IRP.SIF)"_s,
         u"CASE WHEN PA.UTILIZA_DESCLASSIFICACAO_BANDA = 1"
         " THEN CASE Q.BANDA WHEN 1 THEN 'A' WHEN 2 THEN 'B' END ELSE 'AB' END"_s},
    }};
    return all;
}

// The quarters shipped on order items, each with its slaughter record, company, line and
// destination; the optional tables only where the columns need them.
constexpr QStringView sources = uR"(
  FROM "ZELTA_PCP.QUARTEIO" Q
  JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA {reception}
  JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA
  JOIN "ZELTA_VEN.ITEM_PEDIDO_LOTE" IPL ON IPL.ID_ITEM_PEDIDO_LOTE = LO.ID_ITEM_PEDIDO_LOTE
  JOIN "ZELTA_VEN.ITEM_PEDIDO" IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
  JOIN "ZELTA_VEN.PEDIDO" P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN "ZELTA_FIN.CLIENTE" CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN "ZELTA_VEN.PRODUTO" PR ON PR.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO
  JOIN "ZELTA_PCP.FAMILIA_MATERIA_PRIMA" FM ON FM.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
  JOIN "ZELTA_PCP.FAMILIA" F ON F.ID_FAMILIA = FM.ID_FAMILIA
                           AND F.REFERENCIA_RASTREABILIDADE IN (1, 2, 3)
  JOIN "ZELTA_PEC.REGISTRO_ABATE" R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
  {slaughterLot}
  JOIN "ZELTA_FIS.EMPRESA" EMP ON EMP.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN "ZELTA_PCP.LINHA_PRODUCAO" LP ON LP.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
                                     AND LP.ID_LINHA_PRODUCAO = :linha
  JOIN "ZELTA_PEC.DESTINO_ABATE" DA ON DA.ID_DESTINO_ABATE = {destination}{optional}
 WHERE {side} AND {sif} IS NOT NULL{period})";

// Filled in at {optional}, after the DA join, for the report only; legend passes an empty view.
// NOTAS is the CTE from invoices, so these joins need that WITH prefix, which only report() adds.
constexpr QStringView reportOptionalSources = uR"(
  LEFT JOIN "ZELTA_MAT.ENDERECO_ALMOXARIFADO" EA ON EA.ID_ENDERECO_ALMOXARIFADO = {location}
  LEFT JOIN "ZELTA_MAT.CAMARA" CA ON CA.ID_CAMARA = EA.ID_CAMARA
  LEFT JOIN "ZELTA_PEC.DIA" DIA ON DIA.ID_DIA = R.ID_DIA
  LEFT JOIN "ZELTA_PEC.PARAMETROS" PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN NOTAS N ON N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)";

// Appended to the WHERE clause at {period}; the placeholder becomes empty when no period is asked
// for.
constexpr QStringView periodFilter = u"\n   AND IPL.DATA_MOVIMENTACAO BETWEEN :inicio AND :fim";

// Orders are billed on one live invoice; the report shows its number.
constexpr QStringView invoices = uR"(WITH NOTAS AS (
    SELECT SEQUENCIAL_PEDIDO, min(NUMERO_NOTA) AS NUMERO_NOTA
      FROM "ZELTA_FIS.NOTA_FISCAL"
     WHERE CANCELADA = 0
     GROUP BY SEQUENCIAL_PEDIDO)
)";

// The acronyms of the destinations each asked side was found fit for, less those the
// shipped entry lot is barred from. The key order of the conformity rows (record, side,
// destination) gives the destination order; "AB" takes side A's rows that side B shares.
constexpr QStringView conformity = uR"((
    SELECT substr(group_concat(DC.SIGLA, ' / '), 1, 100)
      FROM "ZELTA_PEC.CONFORMIDADE_DESTINO" C
      JOIN "ZELTA_PEC.DESTINO_ABATE" DC ON DC.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE
     WHERE C.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE
       AND C.BANDA = substr({sides}, 1, 1)
       AND (length({sides}) = 1
            OR EXISTS (SELECT 1 FROM "ZELTA_PEC.CONFORMIDADE_DESTINO" CB
                        WHERE CB.ID_REGISTRO_ABATE = C.ID_REGISTRO_ABATE AND CB.BANDA = 'B'
                          AND CB.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE))
       AND trim(DC.SIGLA) <> ''
       AND NOT EXISTS (SELECT 1 FROM "ZELTA_PCP.LOTE_ENTRADA_RESTRICAO" LR
                        WHERE LR.ID_LOTE_ENTRADA = LO.ID_LOTE_ENTRADA
                          AND LR.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE)))";

// Holds {sif}, {codigoSif} and {conformity}; {conformity} is filled first in unionOfBranches, and
// the {sides} it brings in is filled in the branch pass. HORARIO_EXPEDICAO takes the eight
// characters from position 12 of the movement text; in text laid out as yyyy-MM-dd hh:mm:ss, those
// are the time.
constexpr QStringView reportColumns = uR"(SELECT DISTINCT
       P.NUMERO_PEDIDO,
       P.SEQUENCIAL_PEDIDO,
       N.NUMERO_NOTA AS NOTA_SAIDA,
       CASE F.REFERENCIA_RASTREABILIDADE WHEN 1 THEN 'Traseiro' WHEN 2 THEN 'Ponta de Agulha'
            ELSE 'Dianteiro' END AS GRUPO,
       P.DATA_FATURAMENTO AS DATA_SAIDA,
       CL.CODIGO_CLIENTE,
       CL.CODIGO_CLIENTE || ' - ' || ifnull(CL.RAZAO_SOCIAL, '') AS CLIENTE,
       CA.NUMERO_CAMARA AS CAMARA,
       ifnull(CA.NUMERO_CAMARA, '') || ' - ' || ifnull(CA.DESCRICAO, '') AS DESCRICAO_CAMARA,
       CA.CODIGO_CAMARA,
       PR.CODIGO_PRODUTO,
       PR.DESCRICAO AS DESCRICAO_PRODUTO,
       L.SEQUENCIA AS LOTE,
       R.SEQUENCIA_ABATE,
       CASE Q.BANDA WHEN 1 THEN 'A' WHEN 2 THEN 'B' END AS BANDA,
       ifnull(DIA.NUMERO_DIA, R.NUMERO_BRINCO) AS NUMERO_DIA,
       DA.CLASSIFICACAO_RASTREABILIDADE AS CLASSE,
       LO.PESO,
       LO.ID_LOTE_ENTRADA,
       ifnull(DA.SIGLA, 'MI') AS HABILITACAO,
       LP.ID_LINHA_PRODUCAO,
       :usuario AS USUARIO,
       'Serviço de Inspeção Federal - ' ||
       CASE WHEN LP.SIF IS NOT NULL AND LP.LOCAL_PRODUCAO IS NOT NULL
            THEN LP.SIF || ' - ' || LP.LOCAL_PRODUCAO
            ELSE ifnull(EMP.SIF, '') || ' - ' ||
                 ifnull(LP.LOCAL_PRODUCAO, ifnull(EMP.CIDADE, '') || '-' || ifnull(EMP.UF, ''))
       END AS SIF,
       '(' || LP.ID_LINHA_PRODUCAO || ') ' || ifnull(LP.DESCRICAO, '') AS LINHA_PRODUCAO,
       0 AS TOTAL_ABATIDO,
       NULL AS P_DATA_ABATE,
       printf('%04d', {sif}) || '-' || ifnull(strftime('%d/%m/%Y', R.DATA_ABATE), '')
           || '-ØØ-Ø-Ø' AS RASTREABILIDADE,
       R.RESULTADO_CLASSIFICACAO,
       {codigoSif} AS CODIGO_SIF,
       {conformity} AS STATUS,
       substr(IPL.DATA_MOVIMENTACAO, 12, 8) AS HORARIO_EXPEDICAO,
       R.SEQUENCIA_ABATE AS ORDEM)";

// What the legend's outer SELECT groups and sums. PESO here is the order item lot's weight, not
// the entry lot's, as in the report. DISTINCT collapses rows equal in all seven columns within one
// branch, so such rows count once; UNION ALL still keeps equal rows that come from different
// branches.
constexpr QStringView legendColumns = uR"(SELECT DISTINCT
       IPL.PESO,
       LO.ID_LOTE_ENTRADA,
       DA.SIGLA AS CLASSIFICACAO_RASTREABILIDADE,
       ifnull(DA.SIGLA, '') || ' - ' || ifnull(DA.DESCRICAO, '') AS DESCRICAO_DESTINO,
       F.REFERENCIA_RASTREABILIDADE,
       R.RESULTADO_CLASSIFICACAO,
       coalesce(LO.CODIGO_SIF, LP.SIF, EMP.SIF) AS CODIGO_SIF)";

// Replaces every occurrence of each name in turn, in the order given. A value that contains a name
// listed later gets that name filled too. Names not found in the text are ignored, so one parts
// list can serve texts that lack some placeholders.
QString filled(QStringView pattern, std::initializer_list<std::pair<QStringView, QString>> parts) {
    QString text = pattern.toString();
    for (const auto& [name, value] : parts)
        text.replace(name.toString(), value);
    return text;
}

// For each branch, the columns (with the conformity text inserted) and the sources (with the
// optional joins inserted) are joined into one SELECT. A second pass then fills the branch's
// placeholders, including {sides} and {location} brought in by the first pass. With empty
// optionalSources, {location} never appears and its replacement does nothing.
QString unionOfBranches(QStringView columns, QStringView optionalSources, bool withPeriod) {
    QStringList selects;
    for (const Branch& branch : branches()) {
        const QString select = filled(columns, {{u"{conformity}", conformity.toString()}}) +
                               filled(sources, {{u"{optional}", optionalSources.toString()}});
        selects << filled(select,
                          {{u"{reception}", branch.reception},
                           {u"{slaughterLot}", branch.slaughterLot},
                           {u"{location}", branch.location},
                           {u"{destination}", branch.destination},
                           {u"{side}", branch.side},
                           {u"{sif}", branch.sif},
                           {u"{codigoSif}", branch.codigoSif},
                           {u"{sides}", branch.conformSides},
                           {u"{period}", withPeriod ? periodFilter.toString() : QString()}});
    }
    return selects.join(u"\nUNION ALL\n"_s);
}

} // namespace

// The union is wrapped in SELECT * so the ORDER BY can name the union's result columns; ties fall
// through down to BANDA, and NULLS LAST keeps missing values at the end of each key.
QString report(bool withPeriod) {
    return invoices.toString() + u"SELECT * FROM (\n"_s +
           unionOfBranches(reportColumns, reportOptionalSources, withPeriod) +
           u")\n ORDER BY GRUPO NULLS LAST, DATA_SAIDA NULLS LAST, NUMERO_PEDIDO NULLS LAST,"
           " NOTA_SAIDA NULLS LAST,"
           " CODIGO_CAMARA NULLS LAST, CODIGO_PRODUTO NULLS LAST, LOTE NULLS LAST, ORDEM NULLS "
           "LAST, BANDA"
           " NULLS LAST"_s;
}

// Per group, count(CASE … THEN 1 END) counts only rows of that reference. For example, rows with
// reference 1 and weights 10 and 20, plus one with reference 3 and weight 5, give
// QUANTIDADE_TRASEIRO 2, QUANTIDADE_DIANTEIRO 1, PESO_TRASEIRO 30, PESO_DIANTEIRO 5,
// QUANTIDADE_CLASSIFICACAO 3 and PESO_CLASSIFICACAO 35.
QString legend(bool withPeriod) {
    return uR"(SELECT count(CASE REFERENCIA_RASTREABILIDADE WHEN 1 THEN 1 END) AS QUANTIDADE_TRASEIRO,
       count(CASE REFERENCIA_RASTREABILIDADE WHEN 3 THEN 1 END) AS QUANTIDADE_DIANTEIRO,
       count(CASE REFERENCIA_RASTREABILIDADE WHEN 2 THEN 1 END) AS QUANTIDADE_PA,
       sum(CASE REFERENCIA_RASTREABILIDADE WHEN 1 THEN PESO ELSE 0 END) AS PESO_TRASEIRO,
       sum(CASE REFERENCIA_RASTREABILIDADE WHEN 3 THEN PESO ELSE 0 END) AS PESO_DIANTEIRO,
       sum(CASE REFERENCIA_RASTREABILIDADE WHEN 2 THEN PESO ELSE 0 END) AS PESO_PA,
       count(*) AS QUANTIDADE_CLASSIFICACAO,
       sum(PESO) AS PESO_CLASSIFICACAO,
       CLASSIFICACAO_RASTREABILIDADE,
       DESCRICAO_DESTINO,
       RESULTADO_CLASSIFICACAO
  FROM (
)"_s + unionOfBranches(legendColumns, {}, withPeriod) +
           uR"()
 GROUP BY CLASSIFICACAO_RASTREABILIDADE, DESCRICAO_DESTINO, RESULTADO_CLASSIFICACAO
 ORDER BY DESCRICAO_DESTINO NULLS LAST, RESULTADO_CLASSIFICACAO NULLS LAST)"_s;
}

// The period's ends are converted with toDbDateText, the same text form SameRows compares dates
// in, so BETWEEN compares them against IPL.DATA_MOVIMENTACAO as text. Without a period, only
// :linha and :usuario are bound.
SqliteReader::Bindings bindings(double line, const QString& user, const Period& period) {
    SqliteReader::Bindings values{{u"linha"_s, line}, {u"usuario"_s, user}};
    if (period) {
        values.append({u"inicio"_s, dbaccess::toDbDateText(period->first)});
        values.append({u"fim"_s, dbaccess::toDbDateText(period->second)});
    }
    return values;
}

} // namespace HandWrittenQueries

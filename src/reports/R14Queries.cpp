/*
 * Builds the SQL text, as a list of lines, for the report, its legend, the production line and
 * family lookups, and the report emission date parameter. The report and the legend run the same
 * three-branch UNION ALL: each Branch holds the pieces that differ between side A quarters, side B
 * quarters and received quarters, and branchSelect pours them into a shared column template and a
 * shared source-and-filter template. The report wraps that union in an outer SELECT with its sort
 * order; the legend groups it by destination and status. The branch texts are built once and
 * reused by later calls.
 */
#include "R14Queries.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace R14Queries {
namespace {

// What tells the three branches of the report and legend unions apart: side A and side B
// quarters cut in this plant, and quarters received from another establishment.
struct Branch {
    // Extra tables appended to the shared FROM list; only the received branch has them, and its
    // text starts with a comma to continue that list.
    QString receptionSources;
    // How the quarter's entry lot relates to a product reception: none for cut quarters, joined to
    // the reception item for received ones.
    QString reception;
    QString warehouseLocation;
    QString destination;
    QString slaughterLot;
    // A whole AND line restricting the side; empty in the received branch, whose line linesOf then
    // drops.
    QString side;
    QString sifFilter;
    // Report columns that differ.
    QString peso;
    QString status;
    QString sifCode; // the SIF code inside the traceability code
    QString codigoSif;
};

std::array<Branch, 3> makeBranches() {
    // The SIF falls back from the entry lot to the production line to the company, taking the
    // first that is not null.
    const QString sifCascade = u"nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF)"_s;
    const QString weightByConformity = u"DECODE(:listarConformePara,0,IPL.PESO,1,LO.PESO)"_s;
    const QString conformity =
        u"SUBSTR(ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO("
        "R.ID_REGISTRO_ABATE, DECODE(NVL(PA.UTILIZA_DESCLASSIFICACAO_BANDA, "
        "0),1, DECODE(Q.BANDA,1,'A',2,'B'), 'AB'), LO.ID_LOTE_ENTRADA),1,100)"_s;
    // With :PESO_FINAL_EXPEDICAO 1 the order item lot weight is used; with 0 the choice passes to
    // :listarConformePara, where 0 keeps that weight and 1 takes the entry lot weight; other
    // values give null.
    const QString weightOfCutQuarters = u"CASE :PESO_FINAL_EXPEDICAO WHEN 1 THEN IPL.PESO"_s +
                                        u" WHEN 0 THEN "_s + weightByConformity + u" END"_s;
    const QString ownReceptionNone = u"loq.id_item_recepcao_produto is null"_s;
    // :codigo_sif 0 compares the cascaded SIF with itself and keeps every row whose SIF is not
    // null; any other value keeps only rows with that SIF.
    const QString sifFilterOfCutQuarters =
        u"nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF) = "
        "decode(:codigo_sif,0,nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF),:codigo_sif)"_s;

    // Fields follow Branch's member order, since the braces set them by position. Branch 0 is side
    // A, branch 1 side B, branch 2 the received quarters. Side B reads its warehouse location and
    // final origin from the B columns first and falls back to A's; side A's status is empty when
    // :listarConformePara is 0; the received branch outer-joins the slaughter lot and takes its
    // SIF from the reception item.
    return {{
        {{},
         ownReceptionNone,
         u"R.ID_ENDERECO_ALMOXARIFADO"_s,
         u"nvl(nvl(nvl(r.procedencia_final,r.procedencia_final_b),L.ID_DESTINO_ABATE),"
         "lo.procedencia)"_s,
         u"L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"_s,
         u"AND Q.BANDA = 1"_s,
         sifFilterOfCutQuarters,
         weightOfCutQuarters,
         u"case when :listarConformePara = 0 then '' else "_s + conformity + u" end"_s,
         sifCascade,
         sifCascade},
        {{},
         ownReceptionNone,
         u"NVL(R.ID_ENDERECO_ALMOXARIFADO_B, R.ID_ENDERECO_ALMOXARIFADO)"_s,
         u"nvl( nvl(nvl(r.procedencia_final_b,r.procedencia_final),L.ID_DESTINO_ABATE), "
         "lo.procedencia)"_s,
         u"L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"_s,
         u"AND Q.BANDA = 2"_s,
         sifFilterOfCutQuarters,
         weightOfCutQuarters,
         conformity,
         sifCascade,
         sifCascade},
        {u",\n       ZELTA_VEN.ITEM_RECEPCAO_PRODUTO IRP,\n       ZELTA_VEN.RECEPCAO_PRODUTO RP"_s,
         u"loq.id_item_recepcao_produto = IRP.ID_ITEM_RECEPCAO_PRODUTO\n"
         "   AND RP.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO"_s,
         u"R.ID_ENDERECO_ALMOXARIFADO"_s,
         u"nvl(RP.ID_DESTINO_ABATE,lo.procedencia)"_s,
         u"L.ID_LOTE_ABATE(+) = R.ID_LOTE_ABATE"_s,
         {},
         u"IRP.SIF = decode(:codigo_sif,0,IRP.SIF,:codigo_sif)"_s,
         weightByConformity,
         conformity,
         u"IRP.SIF"_s,
         u"to_char(IRP.SIF,'0000')"_s},
    }};
}

const std::array<Branch, 3>& branches() {
    // A function-local static is built on the first call and kept, so the branch strings are
    // concatenated once however many queries are made.
    static const std::array<Branch, 3> all = makeBranches();
    return all;
}

// Sources, joins and filters shared by every branch of the report and of the legend.
constexpr QStringView branchSourcesAndFilters = uR"(  FROM ZELTA_FIN.CLIENTE CL,
       ZELTA_VEN.PEDIDO P,
       ZELTA_VEN.PRODUTO PR,
       ZELTA_PCP.FAMILIA_MATERIA_PRIMA FM,
       ZELTA_PCP.FAMILIA F,
       ZELTA_VEN.ITEM_PEDIDO IP,
       ZELTA_VEN.ITEM_PEDIDO_LOTE IPL,
       ZELTA_PCP.LOTE_ENTRADA LO,
       ZELTA_PCP.LOTE_ENTRADA LOQ,
       ZELTA_MAT.CAMARA CA,
       ZELTA_MAT.ENDERECO_ALMOXARIFADO EA,
       ZELTA_PEC.DESTINO_ABATE DA,
       ZELTA_PEC.DIA,
       ZELTA_PCP.QUARTEIO Q,
       ZELTA_PEC.LOTE_ABATE L,
       ZELTA_FIS.EMPRESA EMP,
       ZELTA_PCP.LINHA_PRODUCAO LP,
       ZELTA_PEC.REGISTRO_ABATE R,
       ZELTA_VEN.ROMANEIO RO,
       ZELTA_PEC.PARAMETROS PA{receptionSources}
 WHERE PA.CODIGO_EMPRESA(+) = R.CODIGO_EMPRESA
   AND CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO
   AND PR.CODIGO_MATERIAL = FM.CODIGO_MATERIAL(+)
   AND FM.ID_FAMILIA = F.ID_FAMILIA(+)
   AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
   AND IPL.ID_ITEM_PEDIDO_LOTE = LO.ID_ITEM_PEDIDO_LOTE
   AND LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
   AND LOQ.NUMERO_CAIXA = LO.NUMERO_CAIXA
   AND {reception}
   AND EA.ID_ENDERECO_ALMOXARIFADO(+) = {warehouseLocation}
   AND EA.ID_CAMARA = CA.ID_CAMARA(+)
   AND DA.ID_DESTINO_ABATE = {destination}
   AND DIA.ID_DIA(+) = R.ID_DIA
   AND Q.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE
   AND {slaughterLot}
   {side}
   AND R.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA
   AND EMP.CODIGO_EMPRESA = LP.CODIGO_EMPRESA
   AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO(+)
   AND LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO
   /*FILTRODATAABATE*/
   /*FILTRODATACARREGAMENTO*/
   AND DA.ID_DESTINO_ABATE = DECODE(:ID_DESTINO_ABATE, 0, DA.ID_DESTINO_ABATE, :ID_DESTINO_ABATE)
   AND ((:REFERENCIA_RASTREABILIDADE = 0) AND (F.REFERENCIA_RASTREABILIDADE IN (1,2,3))
        OR (F.REFERENCIA_RASTREABILIDADE = :REFERENCIA_RASTREABILIDADE))
   /*FILTRARROMANEIO*/
   AND P.SEQUENCIAL_PEDIDO = DECODE(:SEQUENCIAL_PEDIDO,0,P.SEQUENCIAL_PEDIDO,:SEQUENCIAL_PEDIDO)
   AND {sifFilter})";

// The 32 columns of the report record, in record order.
constexpr QStringView reportColumns = uR"(SELECT DISTINCT
       DECODE(:QUEBRA_PEDIDO, 0, 0, P.NUMERO_PEDIDO) NUMERO_PEDIDO,
       DECODE(:QUEBRA_PEDIDO, 0, 0, P.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,
       DECODE(:QUEBRA_PEDIDO, 0, 0, TRIM(ZELTA_VEN.NOTAS_PEDIDO(p.sequencial_pedido))) NOTA_SAIDA,
       DECODE(NVL(F.REFERENCIA_RASTREABILIDADE,0),0, 'Sem Grupo de Família (Traseiro, Dianteiro e Ponta de Agulha)',decode(F.REFERENCIA_RASTREABILIDADE,1,'Traseiro',2,'Ponta de Agulha',3,'Dianteiro')) GRUPO,
       P.DATA_FATURAMENTO DATA_SAIDA,
       CL.CODIGO_CLIENTE CODIGO_CLIENTE,
       CL.CODIGO_CLIENTE||' - '||CL.RAZAO_SOCIAL CLIENTE,
       CA.NUMERO_CAMARA CAMARA,
       CA.NUMERO_CAMARA||' - '||CA.DESCRICAO DESCRICAO_CAMARA,
       CA.CODIGO_CAMARA CODIGO_CAMARA,
       PR.CODIGO_PRODUTO CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO,
       L.SEQUENCIA LOTE,
       R.SEQUENCIA_ABATE SEQUENCIA_ABATE,
       DECODE(Q.BANDA,1,'A',2,'B') BANDA,
       NVL(DIA.NUMERO_DIA, R.NUMERO_BRINCO) NUMERO_DIA,
       DA.CLASSIFICACAO_RASTREABILIDADE CLASSE,
       {peso} PESO,
       LO.ID_LOTE_ENTRADA ID_LOTE_ENTRADA,
       NVL(DA.SIGLA,'MI') HABILITACAO,
       LP.ID_LINHA_PRODUCAO ID_LINHA_PRODUCAO,
       TRIM(USER) USUARIO,
       'Serviço de Inspeção Federal - ' ||
       CASE WHEN LP.SIF IS NOT NULL AND LP.LOCAL_PRODUCAO IS NOT NULL
            THEN LP.SIF||' - '||LP.LOCAL_PRODUCAO
            ELSE (EMP.SIF||' - '|| NVL(LP.LOCAL_PRODUCAO,(EMP.CIDADE || '-' || EMP.UF)))
       END SIF,
       '('||LP.ID_LINHA_PRODUCAO||') '||LP.DESCRICAO LINHA_PRODUCAO,
       0 TOTAL_ABATIDO,
       :DATA_ABATE P_DATA_ABATE,
       TRIM(TO_CHAR({sifCode},'0000') || '-' || TO_CHAR(R.DATA_ABATE,'DD/MM/YYYY') || '-ØØ-Ø-Ø') RASTREABILIDADE,
       R.RESULTADO_CLASSIFICACAO RESULTADO_CLASSIFICACAO,
       {codigoSif} CODIGO_SIF,
       {status} STATUS,
       TO_CHAR(IPL.DATA_MOVIMENTACAO, 'HH24:MI:SS') HORARIO_EXPEDICAO,
       CASE WHEN NVL(:ORDEM,0)= 0
            THEN R.SEQUENCIA_ABATE
            ELSE TO_NUMBER(TO_CHAR(IPL.DATA_MOVIMENTACAO,'DDMMYYYYHH24MISS'))
       END ORDEM
)";

// The legend counts each quarter with the weight of its order item lot, whatever the report
// shows.
constexpr QStringView legendColumns = uR"(SELECT DISTINCT
       IPL.PESO,
       LO.ID_LOTE_ENTRADA,
       DA.SIGLA CLASSIFICACAO_RASTREABILIDADE,
       DA.SIGLA ||' - '||DA.DESCRICAO DESCRICAO_DESTINO,
       F.REFERENCIA_RASTREABILIDADE,
       R.RESULTADO_CLASSIFICACAO,
       nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF) CODIGO_SIF
)";

using Parts = std::initializer_list<std::pair<QStringView, QStringView>>;

QString filled(QStringView pattern, Parts parts) {
    QString text = pattern.toString();
    for (const auto& [name, value] : parts)
        text.replace(name.data(), name.size(), value.data(), value.size());
    return text;
}

// Lines of a text; a line left blank by an empty part disappears.
QStringList linesOf(const QString& text, const QString& indent = {}) {
    // Dropping lines that are blank once trimmed removes the line of an empty part: the received
    // branch's "   {side}" line becomes spaces and disappears, while an empty receptionSources
    // leaves its line, which holds other text.
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines << indent + line;
    return lines;
}

QString branchSelect(QStringView columns, const Branch& branch) {
    // Columns first, then FROM and WHERE; both column templates end with a line break, so FROM
    // starts its own line.
    return filled(columns, {{u"{peso}", branch.peso},
                            {u"{status}", branch.status},
                            {u"{sifCode}", branch.sifCode},
                            {u"{codigoSif}", branch.codigoSif}}) +
           filled(branchSourcesAndFilters, {{u"{receptionSources}", branch.receptionSources},
                                            {u"{reception}", branch.reception},
                                            {u"{warehouseLocation}", branch.warehouseLocation},
                                            {u"{destination}", branch.destination},
                                            {u"{slaughterLot}", branch.slaughterLot},
                                            {u"{side}", branch.side},
                                            {u"{sifFilter}", branch.sifFilter}});
}

// The three branches joined by UNION ALL, as the body of a derived table.
QStringList unionOfBranches(QStringView columns) {
    // Every branch line is indented 8 spaces to sit inside the outer query's parentheses.
    const QString indent(8, u' ');
    QStringList lines;
    for (const Branch& branch : branches()) {
        // UNION ALL goes only between branches, so three branches give two separators; rows
        // repeated across branches are all kept, as each DISTINCT works only within its own
        // branch.
        if (!lines.isEmpty())
            lines << indent + u"UNION ALL"_s;
        lines << linesOf(branchSelect(columns, branch), indent);
    }
    return lines;
}

} // namespace

QStringList Q_Relatorio() {
    // Sorts by group, shipping date, order, invoice, chamber, product, lot, ORDEM and side; ORDEM
    // is the slaughter sequence when :ORDEM is 0 or null, otherwise the movement time as a number.
    return QStringList{u"SELECT *"_s, u"  FROM ("_s} + unionOfBranches(reportColumns) +
           QStringList{u"       )"_s,
                       u" ORDER BY GRUPO,"_s,
                       u"          DATA_SAIDA,"_s,
                       u"          NUMERO_PEDIDO,"_s,
                       u"          NOTA_SAIDA,"_s,
                       u"          CODIGO_CAMARA,"_s,
                       u"          CODIGO_PRODUTO,"_s,
                       u"          LOTE,"_s,
                       u"          ORDEM,"_s,
                       u"          BANDA"_s};
}

QStringList Q_Legenda() {
    // For each destination sign, destination and classification result, family reference 1 counts
    // as Traseiro, 3 as Dianteiro and 2 as Ponta de Agulha; each COUNT sees only the non-null
    // values its DECODE yields, and each weight SUM adds 0 for the other groups.
    return QStringList{
               u"SELECT COUNT(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,1, 1,null)) QUANTIDADE_TRASEIRO,"_s,
               u"       COUNT(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,3, 1,null)) QUANTIDADE_DIANTEIRO,"_s,
               u"       COUNT(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,2, 1,null)) QUANTIDADE_PA,"_s,
               u"       SUM(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,1, TMP.PESO,0)) PESO_TRASEIRO,"_s,
               u"       SUM(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,3, TMP.PESO,0)) PESO_DIANTEIRO,"_s,
               u"       SUM(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,2, TMP.PESO,0)) PESO_PA,"_s,
               u"       COUNT(1) QUANTIDADE_CLASSIFICACAO,"_s,
               u"       SUM(TMP.PESO) PESO_CLASSIFICACAO,"_s,
               u"       TMP.CLASSIFICACAO_RASTREABILIDADE,"_s,
               u"       TMP.DESCRICAO_DESTINO,"_s,
               u"       TMP.RESULTADO_CLASSIFICACAO"_s,
               u"  FROM ("_s} +
           unionOfBranches(legendColumns) +
           QStringList{u"       ) TMP"_s, u" GROUP BY TMP.CLASSIFICACAO_RASTREABILIDADE,"_s,
                       u"          TMP.DESCRICAO_DESTINO,"_s,
                       u"          TMP.RESULTADO_CLASSIFICACAO"_s,
                       u" ORDER BY TMP.DESCRICAO_DESTINO,TMP.RESULTADO_CLASSIFICACAO"_s};
}

QStringList Q_LinhaProducao() {
    // Active lines of process type 'M' in companies for which PERMISSAO_EMPRESA gives 1; lines of
    // the company from Get_Empresa sort first, the others after, each set by description.
    return {
        u"select /*PRG#8434*/ *"_s,
        u"  from (select l.id_linha_producao,"_s,
        u"               l.codigo_empresa,"_s,
        u"               l.descricao descricao,"_s,
        u"               decode(l.codigo_empresa, ZELTA.PKG_ZELTA.Get_Empresa, 1, 2) campo_ordem"_s,
        u"          from zelta_pcp.linha_producao l,"_s,
        u"               zelta_fis.empresa e"_s,
        u"         where l.codigo_empresa = e.codigo_empresa"_s,
        u"           and l.Ativa=1"_s,
        u"           and ZELTA.PERMISSAO_EMPRESA( e.codigo_empresa) = 1"_s,
        u"           and l.tipo_processo = 'M')"_s,
        u" order by campo_ordem, descricao"_s};
}

QStringList Q_Familia() {
    // Families of traceability reference 1 to 3 plus a code 0 row labelled "<Todas>", sorted by
    // the first column, the code.
    return {u"select *"_s,
            u"  from (select codigo_familia \"Código\","_s,
            u"               descricao \"Descrição\","_s,
            u"               ativo"_s,
            u"          from zelta_pcp.familia"_s,
            u"         where referencia_rastreabilidade in (1,2,3)"_s,
            u"        union all"_s,
            u"        select 0,"_s,
            u"               '<Todas>' descricao,"_s,
            u"               0 ativo"_s,
            u"          from dual)"_s,
            u" order by 1"_s};
}

QStringList DataEmissaoRelatorio() {
    // One value, for the company given in :codigo_empresa.
    return {u"select data_emissao_relatorio"_s, u"  from zelta_pec.parametros"_s,
            u"  where codigo_empresa = :codigo_empresa"_s};
}

} // namespace R14Queries

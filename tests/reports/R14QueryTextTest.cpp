/*
 * Checks the statement texts of R14Queries without running them. It checks that each filter marker
 * is on a line of its own once per branch, that fixed fragments appear a set number of times, and
 * that the filters keep their order in each of the three branches. It also checks the report's
 * sort keys, the parameter names before and after the markers are replaced by the run's filter
 * texts, and those filter texts themselves.
 */
#include "dbaccess/Params.h"
#include "reports/R14Queries.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Lines are joined with '\n', so a fragment ending in '\n' matches only where its text ends a
// line.
QString text(const QStringList& lines) {
    return lines.join(u'\n');
}

// Names are upper-cased so the comparison ignores case; :listarConformePara is counted as
// LISTARCONFORMEPARA.
QSet<QString> upperParamNames(const QStringList& lines) {
    QSet<QString> names;
    for (const QString& name : dbaccess::scanParamNames(text(lines)))
        names.insert(name.toUpper());
    return names;
}

// Replaces every occurrence of the marker in every line; lines without it stay as they are.
QStringList replaced(QStringList lines, QLatin1StringView marker, QLatin1StringView filter) {
    for (QString& line : lines)
        line.replace(marker, filter);
    return lines;
}

TEST(R14QueryText, EachMarkerStandsAloneOnOneLineOfEveryBranch) {
    for (const auto& [name, lines] : {std::pair{"Q_Relatorio", R14Queries::Q_Relatorio()},
                                      std::pair{"Q_Legenda", R14Queries::Q_Legenda()}}) {
        for (QLatin1StringView marker :
             {R14Queries::MarcadorDataAbate, R14Queries::MarcadorDataCarregamento,
              R14Queries::MarcadorRomaneio}) {
            SCOPED_TRACE(std::string(name) + " " + std::string(marker.data()));
            // Three in the whole text and on three lines, so no line holds a marker twice; a
            // trimmed line equal to the marker means nothing else shares its line.
            EXPECT_EQ(text(lines).count(marker), 3);
            EXPECT_EQ(lines.filter(marker).size(), 3);
            for (const QString& line : lines.filter(marker))
                EXPECT_EQ(line.trimmed(), marker);
        }
        // Two UNION ALL lines and three SELECT DISTINCT lines give the three branches that the
        // other tests count on.
        EXPECT_EQ(lines.filter(u"UNION ALL"_s).size(), 2) << name;
        EXPECT_EQ(lines.filter(u"SELECT DISTINCT"_s).size(), 3) << name;
    }
}

// Fragments that the report and the legend must carry exactly as the plant's statements do,
// with how often each appears in the report and in the legend.
struct Fragment {
    // The fragment's exact text, matched with case and spacing as written.
    const char* text;
    // How many times it appears in Q_Relatorio: 3 means once in each branch, 1 means a single
    // branch, and 0 means absent.
    int inReport;
    int inLegend;
};

// The counts are not always 0, 1 or 3; the band DECODE appears twice per branch (6), and some
// fragments appear in two branches only (2).
const Fragment fragments[] = {
    {"DECODE(:QUEBRA_PEDIDO, 0, 0, P.NUMERO_PEDIDO)", 3, 0},
    {"DECODE(:QUEBRA_PEDIDO, 0, 0, P.SEQUENCIAL_PEDIDO)", 3, 0},
    {"DECODE(:QUEBRA_PEDIDO, 0, 0, TRIM(ZELTA_VEN.NOTAS_PEDIDO(p.sequencial_pedido)))", 3, 0},
    {"DECODE(NVL(F.REFERENCIA_RASTREABILIDADE,0),0, 'Sem Grupo de Família (Traseiro, Dianteiro "
     "e Ponta de Agulha)',decode(F.REFERENCIA_RASTREABILIDADE,1,'Traseiro',2,'Ponta de "
     "Agulha',3,'Dianteiro'))",
     3, 0},
    {"CL.CODIGO_CLIENTE||' - '||CL.RAZAO_SOCIAL", 3, 0},
    {"CA.NUMERO_CAMARA||' - '||CA.DESCRICAO", 3, 0},
    {"DECODE(Q.BANDA,1,'A',2,'B')", 6, 0},
    {"NVL(DIA.NUMERO_DIA, R.NUMERO_BRINCO)", 3, 0},
    {"CASE :PESO_FINAL_EXPEDICAO WHEN 1 THEN IPL.PESO", 2, 0},
    {"DECODE(:listarConformePara,0,IPL.PESO,1,LO.PESO)", 3, 0},
    {"NVL(DA.SIGLA,'MI')", 3, 0},
    {"TRIM(USER)", 3, 0},
    {"'Serviço de Inspeção Federal - '", 3, 0},
    {"LP.SIF||' - '||LP.LOCAL_PRODUCAO", 3, 0},
    {"(EMP.SIF||' - '|| NVL(LP.LOCAL_PRODUCAO,(EMP.CIDADE || '-' || EMP.UF)))", 3, 0},
    {"'('||LP.ID_LINHA_PRODUCAO||') '||LP.DESCRICAO", 3, 0},
    {"TO_CHAR(R.DATA_ABATE,'DD/MM/YYYY')", 3, 0},
    {"'-ØØ-Ø-Ø'", 3, 0},
    {"to_char(IRP.SIF,'0000')", 1, 0},
    {"ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO(R.ID_REGISTRO_ABATE, "
     "DECODE(NVL(PA.UTILIZA_DESCLASSIFICACAO_BANDA, 0),1, DECODE(Q.BANDA,1,'A',2,'B'), 'AB'), "
     "LO.ID_LOTE_ENTRADA)",
     3, 0},
    {"case when :listarConformePara = 0 then '' else", 1, 0},
    {"TO_CHAR(IPL.DATA_MOVIMENTACAO, 'HH24:MI:SS')", 3, 0},
    {"NVL(:ORDEM,0)= 0", 3, 0},
    {"TO_NUMBER(TO_CHAR(IPL.DATA_MOVIMENTACAO,'DDMMYYYYHH24MISS'))", 3, 0},
    {"PA.CODIGO_EMPRESA(+) = R.CODIGO_EMPRESA", 3, 3},
    {"PR.CODIGO_MATERIAL = FM.CODIGO_MATERIAL(+)", 3, 3},
    {"FM.ID_FAMILIA = F.ID_FAMILIA(+)", 3, 3},
    {"EA.ID_CAMARA = CA.ID_CAMARA(+)", 3, 3},
    {"DIA.ID_DIA(+) = R.ID_DIA", 3, 3},
    {"P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO(+)", 3, 3},
    {"loq.id_item_recepcao_produto is null", 2, 2},
    {"loq.id_item_recepcao_produto = IRP.ID_ITEM_RECEPCAO_PRODUTO", 1, 1},
    {"EA.ID_ENDERECO_ALMOXARIFADO(+) = R.ID_ENDERECO_ALMOXARIFADO\n", 2, 2},
    {"EA.ID_ENDERECO_ALMOXARIFADO(+) = NVL(R.ID_ENDERECO_ALMOXARIFADO_B, "
     "R.ID_ENDERECO_ALMOXARIFADO)",
     1, 1},
    {"nvl(nvl(nvl(r.procedencia_final,r.procedencia_final_b),L.ID_DESTINO_ABATE),lo.procedencia)",
     1, 1},
    {"nvl( nvl(nvl(r.procedencia_final_b,r.procedencia_final),L.ID_DESTINO_ABATE), "
     "lo.procedencia)",
     1, 1},
    {"nvl(RP.ID_DESTINO_ABATE,lo.procedencia)", 1, 1},
    {"L.ID_LOTE_ABATE = R.ID_LOTE_ABATE", 2, 2},
    {"L.ID_LOTE_ABATE(+) = R.ID_LOTE_ABATE", 1, 1},
    {"Q.BANDA = 1", 1, 1},
    {"Q.BANDA = 2", 1, 1},
    {"DA.ID_DESTINO_ABATE = DECODE(:ID_DESTINO_ABATE, 0, DA.ID_DESTINO_ABATE, :ID_DESTINO_ABATE)",
     3, 3},
    {"(:REFERENCIA_RASTREABILIDADE = 0) AND (F.REFERENCIA_RASTREABILIDADE IN (1,2,3))", 3, 3},
    {"(F.REFERENCIA_RASTREABILIDADE = :REFERENCIA_RASTREABILIDADE)", 3, 3},
    {"P.SEQUENCIAL_PEDIDO = DECODE(:SEQUENCIAL_PEDIDO,0,P.SEQUENCIAL_PEDIDO,:SEQUENCIAL_PEDIDO)", 3,
     3},
    {"nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF) = "
     "decode(:codigo_sif,0,nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF),:codigo_sif)",
     2, 2},
    {"IRP.SIF = decode(:codigo_sif,0,IRP.SIF,:codigo_sif)", 1, 1},
    {"ZELTA_VEN.ITEM_RECEPCAO_PRODUTO IRP", 1, 1},
    {"ZELTA_VEN.RECEPCAO_PRODUTO RP", 1, 1},
    {"ZELTA_PEC.DIA,", 3, 3},
    {"ZELTA_PCP.LOTE_ENTRADA LOQ", 3, 3},
    {"DA.SIGLA ||' - '||DA.DESCRICAO", 0, 3},
    {"nvl(nvl(LO.CODIGO_SIF,LP.SIF),EMP.SIF) CODIGO_SIF", 2, 3},
    {"COUNT(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,1, 1,null))", 0, 1},
    {"COUNT(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,3, 1,null))", 0, 1},
    {"COUNT(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,2, 1,null))", 0, 1},
    {"SUM(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,1, TMP.PESO,0))", 0, 1},
    {"SUM(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,3, TMP.PESO,0))", 0, 1},
    {"SUM(DECODE(TMP.REFERENCIA_RASTREABILIDADE ,2, TMP.PESO,0))", 0, 1},
    {"TMP.DESCRICAO_DESTINO,TMP.RESULTADO_CLASSIFICACAO", 0, 1},
};

TEST(R14QueryText, CarriesThePlantsFragmentsInEveryBranch) {
    // The appended newline lets a fragment that ends in '\n' match on the statement's last line
    // too.
    const QString report = text(R14Queries::Q_Relatorio()) + u'\n';
    const QString legend = text(R14Queries::Q_Legenda()) + u'\n';
    for (const Fragment& fragment : fragments) {
        const QString wanted = QString::fromUtf8(fragment.text);
        EXPECT_EQ(report.count(wanted), fragment.inReport) << "report: " << fragment.text;
        EXPECT_EQ(legend.count(wanted), fragment.inLegend) << "legend: " << fragment.text;
    }
}

// Every branch applies its filters in the order the plant's statements do.
TEST(R14QueryText, FiltersComeInTheirOrderInEachBranch) {
    // Each search starts where the previous match ended, so every filter must follow the one
    // before it within a branch; the SIF filter must come after them all.
    const QStringList filterStarts{
        u"AND LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"_s,
        R14Queries::MarcadorDataAbate,
        R14Queries::MarcadorDataCarregamento,
        u"AND DA.ID_DESTINO_ABATE = DECODE(:ID_DESTINO_ABATE"_s,
        u"AND ((:REFERENCIA_RASTREABILIDADE = 0)"_s,
        R14Queries::MarcadorRomaneio,
        u"AND P.SEQUENCIAL_PEDIDO = DECODE("_s,
    };
    for (const QStringList& lines : {R14Queries::Q_Relatorio(), R14Queries::Q_Legenda()}) {
        const QString all = text(lines);
        qsizetype from = 0;
        for (int branch = 0; branch < 3; ++branch) {
            for (const QString& start : filterStarts) {
                const qsizetype at = all.indexOf(start, from);
                // A missing filter gives -1 from indexOf, which is below from and fails the
                // assertion.
                ASSERT_GE(at, from) << "branch " << branch << ": " << start.toStdString();
                from = at + start.size();
            }
            from = all.indexOf(u"decode(:codigo_sif"_s, from);
            ASSERT_GE(from, 0) << "branch " << branch << " has no SIF filter last";
            // The first two branches must be followed by UNION ALL, and the third must have none
            // after it.
            const qsizetype nextBranch = all.indexOf(u"UNION ALL"_s, from);
            // The next branch's search goes on from the SIF filter, so each branch is matched
            // after the end of the one before.
            EXPECT_EQ(nextBranch < 0, branch == 2);
        }
    }
}

TEST(R14QueryText, ReportOrdersByTheNineKeys) {
    const QStringList lines = R14Queries::Q_Relatorio();
    // Takes every line from the one that is exactly " ORDER BY GRUPO," to the end; the keyword,
    // spaces and line breaks are then stripped, leaving only the comma-separated keys.
    const QString tail = text(lines.mid(lines.indexOf(u" ORDER BY GRUPO,"_s)));
    QString keys = tail;
    keys.remove(u"ORDER BY"_s).remove(u' ').remove(u'\n');
    EXPECT_EQ(keys, u"GRUPO,DATA_SAIDA,NUMERO_PEDIDO,NOTA_SAIDA,CODIGO_CAMARA,CODIGO_PRODUTO,"
                    "LOTE,ORDEM,BANDA"_s);
}

TEST(R14QueryText, ParametersAreThoseTheRunBinds) {
    // The legend binds only the shared names; the report adds its five. The marker parameters show
    // up only once the markers are replaced.
    const QSet<QString> shared{u"ID_LINHA_PRODUCAO"_s, u"ID_DESTINO_ABATE"_s,
                               u"REFERENCIA_RASTREABILIDADE"_s, u"SEQUENCIAL_PEDIDO"_s,
                               u"CODIGO_SIF"_s};
    const QSet<QString> reportOnly{u"QUEBRA_PEDIDO"_s, u"PESO_FINAL_EXPEDICAO"_s,
                                   u"LISTARCONFORMEPARA"_s, u"DATA_ABATE"_s, u"ORDEM"_s};
    const QSet<QString> markerParams{u"DATA_ABATE_INICIAL"_s, u"DATA_ABATE_FINAL"_s,
                                     u"DATA_CARREGA_INI"_s, u"DATA_CARREGA_FIM"_s,
                                     u"SEQUENCIAL_ROMANEIO"_s};
    EXPECT_EQ(upperParamNames(R14Queries::Q_Relatorio()), shared + reportOnly);
    EXPECT_EQ(upperParamNames(R14Queries::Q_Legenda()), shared);

    QStringList report = R14Queries::Q_Relatorio();
    // The report and the legend use different texts for the slaughter-date marker; the
    // loading-date and romaneio texts are the same for both.
    report = replaced(report, R14Queries::MarcadorDataAbate, R14Queries::FiltroDataAbateRelatorio);
    report =
        replaced(report, R14Queries::MarcadorDataCarregamento, R14Queries::FiltroDataCarregamento);
    report = replaced(report, R14Queries::MarcadorRomaneio, R14Queries::FiltroRomaneio);
    EXPECT_EQ(upperParamNames(report), shared + reportOnly + markerParams);

    QStringList legend = R14Queries::Q_Legenda();
    legend = replaced(legend, R14Queries::MarcadorDataAbate, R14Queries::FiltroDataAbateLegenda);
    legend =
        replaced(legend, R14Queries::MarcadorDataCarregamento, R14Queries::FiltroDataCarregamento);
    legend = replaced(legend, R14Queries::MarcadorRomaneio, R14Queries::FiltroRomaneio);
    EXPECT_EQ(upperParamNames(legend), shared + markerParams);

    // The production-line and family lookups take no parameters.
    EXPECT_TRUE(upperParamNames(R14Queries::Q_LinhaProducao()).isEmpty());
    EXPECT_TRUE(upperParamNames(R14Queries::Q_Familia()).isEmpty());
}

TEST(R14QueryText, MarkerFiltersAreTheRunsExactTexts) {
    // The legend's slaughter-date filter is the report's with one space added at the end.
    EXPECT_EQ(QString(R14Queries::FiltroDataAbateLegenda),
              QString(R14Queries::FiltroDataAbateRelatorio) + u' ');
    // Compared as a whole string, including its doubled spaces.
    EXPECT_EQ(QString(R14Queries::FiltroRomaneio),
              u"AND  P.SEQUENCIAL_ROMANEIO   = :SEQUENCIAL_ROMANEIO"_s);
    EXPECT_EQ(R14Queries::DataEmissaoRelatorio(),
              (QStringList{u"select data_emissao_relatorio"_s, u"  from zelta_pec.parametros"_s,
                           u"  where codigo_empresa = :codigo_empresa"_s}));
}

} // namespace

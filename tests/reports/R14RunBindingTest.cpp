/*
 * Checks how PrepararQRelatorio and PrepararQLegenda turn a TFiltroMapeamento into the report and
 * legend statements, without running them. Each test loads the texts from R14Queries, applies a
 * filter and then reads back the final SQL text and the bound parameters. Optional filters either
 * leave their marker comments in place or replace them with the matching filter text. The
 * parameter lists are compared in full, so a parameter that is added, dropped, retyped or moved
 * fails the test.
 */
#include "reports/R14RunBinding.h"
#include "dbaccess/Connection.h"
#include "dbaccess/Query.h"
#include "reports/R14Queries.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Each parameter as "NAME type value", in the order of the text.
Lines paramsOf(const dbaccess::Query& query) {
    // Reads the parameters in the order the query holds them and prints null parameters as "null";
    // dates come out in ISO form through QVariant::toString, e.g. 2026-03-01T00:00:00.000.
    Lines params;
    for (int i = 0; i < query.params().count(); ++i) {
        const dbaccess::Param& param = query.params().at(i);
        params.push_back(param.name().toStdString() + " " +
                         dbaccess::dataTypeName(param.dataType()) + " " +
                         (param.isNull() ? "null" : param.value().toString().toStdString()));
    }
    return params;
}

// Counts the text in the final SQL, so it sees the result of any marker replacement done during
// preparation.
int occurrences(const dbaccess::Query& query, QLatin1StringView text) {
    return int(query.text().count(text));
}

// Sets every filter field away from its default value, which turns each optional filter on at
// once.
TFiltroMapeamento everyFilterOn() {
    TFiltroMapeamento f;
    f.IdLinhaProducao = 10;
    f.ReferenciaRastreabilidade = 3;
    f.IdDestinoAbate = 2;
    f.Ordenacao = 1;
    f.CodigoSif = QStringLiteral("777");
    f.ExibirCamara = false;
    f.SequencialPedido = 501;
    f.QuebrarPorPedido = false;
    f.PesoFinalExpedicao = 1;
    // The slaughter range runs from 1 to 2 March, and the loading range covers part of one
    // morning, down to seconds.
    f.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 2)}};
    f.DataCarregamento = {{QDateTime(QDate(2026, 3, 3), QTime(8, 0)),
                           QDateTime(QDate(2026, 3, 3), QTime(9, 30, 15))}};
    f.SequencialRomaneio = 70;
    return f;
}

// Gives each test one report query and one legend query, both built on a connection that is never
// opened.
class R14RunBinding : public testing::Test {
protected:
    // The statements are only bound here, never run, so the connection stays closed.
    dbaccess::Connection connection;
    dbaccess::Query relatorio{connection};
    dbaccess::Query legenda{connection};

    // Loads the original texts again before each test, so no test sees another test's
    // replacements.
    void SetUp() override {
        relatorio.setSql(R14Queries::Q_Relatorio());
        legenda.setSql(R14Queries::Q_Legenda());
    }
};

// With only the line set, both texts must come back unchanged and the defaults must be bound:
// DATA_ABATE null, codigo_sif "0" and the numeric filters 0.
TEST_F(R14RunBinding, WithTheOptionalFiltersOffTheMarkersStayComments) {
    TFiltroMapeamento f;
    f.IdLinhaProducao = 10;
    PrepararQRelatorio(relatorio, f);
    PrepararQLegenda(legenda, f);
    EXPECT_EQ(relatorio.sql(), R14Queries::Q_Relatorio());
    EXPECT_EQ(legenda.sql(), R14Queries::Q_Legenda());
    EXPECT_EQ(paramsOf(relatorio),
              Lines({"QUEBRA_PEDIDO integer 1", "PESO_FINAL_EXPEDICAO float 0",
                     "listarConformePara integer 1", "DATA_ABATE text null", "ORDEM float 0",
                     "ID_LINHA_PRODUCAO float 10", "ID_DESTINO_ABATE float 0",
                     "REFERENCIA_RASTREABILIDADE integer 0", "SEQUENCIAL_PEDIDO float 0",
                     "codigo_sif text 0"}));
    EXPECT_EQ(paramsOf(legenda), Lines({"ID_LINHA_PRODUCAO float 10", "ID_DESTINO_ABATE float 0",
                                        "REFERENCIA_RASTREABILIDADE integer 0",
                                        "SEQUENCIAL_PEDIDO float 0", "codigo_sif text 0"}));
}

// Every marker gives way to its condition in all three branches, and the values bound before
// a replacement are still there after it.
TEST_F(R14RunBinding, WithEveryFilterOnEachMarkerBecomesItsCondition) {
    const TFiltroMapeamento f = everyFilterOn();
    PrepararQRelatorio(relatorio, f);
    PrepararQLegenda(legenda, f);
    for (QLatin1StringView marker :
         {R14Queries::MarcadorDataAbate, R14Queries::MarcadorDataCarregamento,
          R14Queries::MarcadorRomaneio}) {
        EXPECT_EQ(occurrences(relatorio, marker), 0) << marker.data();
        EXPECT_EQ(occurrences(legenda, marker), 0) << marker.data();
    }
    // Three occurrences each, one for each of the three branches; the report gets its own
    // slaughter-date condition and never the legend's.
    EXPECT_EQ(occurrences(relatorio, R14Queries::FiltroDataAbateRelatorio), 3);
    EXPECT_EQ(occurrences(relatorio, R14Queries::FiltroDataAbateLegenda), 0);
    EXPECT_EQ(occurrences(legenda, R14Queries::FiltroDataAbateLegenda), 3);
    for (const dbaccess::Query* query : {&relatorio, &legenda}) {
        EXPECT_EQ(occurrences(*query, R14Queries::FiltroDataCarregamento), 3);
        EXPECT_EQ(occurrences(*query, R14Queries::FiltroRomaneio), 3);
    }
    // Compared with the defaults, QUEBRA_PEDIDO becomes 0, DATA_ABATE takes the first slaughter
    // day, and the six range and packing-list parameters are added in the order of the text.
    EXPECT_EQ(
        paramsOf(relatorio),
        Lines({"QUEBRA_PEDIDO integer 0", "PESO_FINAL_EXPEDICAO float 1",
               "listarConformePara integer 0", "DATA_ABATE date 2026-03-01T00:00:00.000",
               "ORDEM float 1", "ID_LINHA_PRODUCAO float 10",
               "DATA_ABATE_INICIAL date 2026-03-01T00:00:00.000",
               "DATA_ABATE_FINAL date 2026-03-02T00:00:00.000",
               "DATA_CARREGA_INI datetime 2026-03-03T08:00:00.000",
               "DATA_CARREGA_FIM datetime 2026-03-03T09:30:15.000", "ID_DESTINO_ABATE float 2",
               "REFERENCIA_RASTREABILIDADE integer 3", "SEQUENCIAL_ROMANEIO float 70",
               "SEQUENCIAL_PEDIDO float 501", "codigo_sif text 777"}));
    EXPECT_EQ(
        paramsOf(legenda),
        Lines({"ID_LINHA_PRODUCAO float 10", "DATA_ABATE_INICIAL date 2026-03-01T00:00:00.000",
               "DATA_ABATE_FINAL date 2026-03-02T00:00:00.000",
               "DATA_CARREGA_INI datetime 2026-03-03T08:00:00.000",
               "DATA_CARREGA_FIM datetime 2026-03-03T09:30:15.000", "ID_DESTINO_ABATE float 2",
               "REFERENCIA_RASTREABILIDADE integer 3", "SEQUENCIAL_ROMANEIO float 70",
               "SEQUENCIAL_PEDIDO float 501", "codigo_sif text 777"}));
}

// A packing list of 0 or below is no filter; the two ranges go on and off on their own.
TEST_F(R14RunBinding, EachOptionalFilterGoesOnAlone) {
    // Each case sets one field on an otherwise default filter and gives how many of the three
    // branches should hold each condition.
    const struct {
        const char* name;
        void (*set)(TFiltroMapeamento&);
        int dataAbate, dataCarregamento, romaneio;
    } cases[] = {
        {"slaughter dates",
         [](TFiltroMapeamento& f) {
             // A range of a single day still switches the filter on.
             f.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 1)}};
         },
         3, 0, 0},
        {"loading dates",
         [](TFiltroMapeamento& f) {
             f.DataCarregamento = {{QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                    QDateTime(QDate(2026, 3, 1), QTime(0, 0))}};
         },
         0, 3, 0},
        {"packing list", [](TFiltroMapeamento& f) { f.SequencialRomaneio = 1; }, 0, 0, 3},
        {"packing list 0", [](TFiltroMapeamento& f) { f.SequencialRomaneio = 0; }, 0, 0, 0},
        {"packing list below 0", [](TFiltroMapeamento& f) { f.SequencialRomaneio = -1; }, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh query for each case, so earlier replacements do not build up across cases.
        dbaccess::Query query(connection);
        query.setSql(R14Queries::Q_Relatorio());
        TFiltroMapeamento f;
        c.set(f);
        PrepararQRelatorio(query, f);
        EXPECT_EQ(occurrences(query, R14Queries::FiltroDataAbateRelatorio), c.dataAbate) << c.name;
        // Branches that did not get the condition keep the marker: 3 minus the count.
        EXPECT_EQ(occurrences(query, R14Queries::MarcadorDataAbate), 3 - c.dataAbate) << c.name;
        EXPECT_EQ(occurrences(query, R14Queries::FiltroDataCarregamento), c.dataCarregamento)
            << c.name;
        EXPECT_EQ(occurrences(query, R14Queries::FiltroRomaneio), c.romaneio) << c.name;
    }
}

} // namespace

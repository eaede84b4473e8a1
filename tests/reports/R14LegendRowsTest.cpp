/*
 * Checks the legend's query against the hand-made plant's data through HandMadePlantSuite, which
 * supplies filtro(), legenda(), rowsOf and recordOf. The first test runs one filter and requires
 * the query's fields to match R14Records::Legenda in name and position. It then compares every
 * record, field by field, as NAME=value. The second test applies one filter change per case to a
 * fresh filtro() and compares rows rendered with the fields in the order summary lists, joined by
 * " | ". Each row counts and weighs the pieces of one destination and classification result.
 */
#include "HandMadePlantSuite.h"

#include "dbaccess/Query.h"
#include "reports/R14Records.h"

#include <QString>

namespace {

using Rows = std::vector<std::string>;

// Destination, result, then pieces and kilograms of traseiro, dianteiro, ponta de agulha and
// of the whole row.
Rows summary(dbaccess::Query& query) {
    // This order is chosen for reading and differs from the record's own order, which puts the
    // counts and weights before the destination and result.
    return rowsOf(query,
                  {"DESCRICAO_DESTINO", "RESULTADO_CLASSIFICACAO", "QUANTIDADE_TRASEIRO",
                   "PESO_TRASEIRO", "QUANTIDADE_DIANTEIRO", "PESO_DIANTEIRO", "QUANTIDADE_PA",
                   "PESO_PA", "QUANTIDADE_CLASSIFICACAO", "PESO_CLASSIFICACAO"});
}

class R14LegendRows : public HandMadePlantSuite {};

// One row per destination and classification result, ordered by the destination's text; the
// destination without acronym groups under a null acronym and sorts first. Weights are always
// the order item lot's, whatever the report shows.
TEST_F(R14LegendRows, CountsAndWeighsEachDestinationAndResult) {
    TFiltroMapeamento f = filtro();
    // These settings are fixed only to make the run explicit. The second test shows they do not
    // change the rows.
    f.PesoFinalExpedicao = 0;
    f.ExibirCamara = true;
    auto query = legenda(f);
    const auto record = R14Records::Legenda();
    // ASSERT so a different field count stops the test before field(i) is read past the record's
    // end.
    ASSERT_EQ(query->fieldCount(), int(record.size()));
    for (int i = 0; i < query->fieldCount(); ++i)
        EXPECT_EQ(query->field(i).fieldName(), QString(record[i].name)) << "position " << i;
    // All records are flattened into one list, so a missing or extra row shows up as a shifted
    // field.
    Rows all;
    for (query->first(); !query->eof(); query->next())
        for (const std::string& field : recordOf(*query))
            all.push_back(field);
    // The destination text joins acronym and name with " - ". A null acronym therefore leaves the
    // text starting with a blank, as in " - Lista Trace". Each total is the sum of its groups: UE
    // A1 has 2 + 1 = 3 pieces and 187.5 + 80.25 = 267.75 kg.
    EXPECT_EQ(all, Rows({
                       "QUANTIDADE_TRASEIRO=1",
                       "QUANTIDADE_DIANTEIRO=0",
                       "QUANTIDADE_PA=0",
                       "PESO_TRASEIRO=97",
                       "PESO_DIANTEIRO=0",
                       "PESO_PA=0",
                       "QUANTIDADE_CLASSIFICACAO=1",
                       "PESO_CLASSIFICACAO=97",
                       "CLASSIFICACAO_RASTREABILIDADE=null",
                       "DESCRICAO_DESTINO= - Lista Trace",
                       "RESULTADO_CLASSIFICACAO=A1",

                       "QUANTIDADE_TRASEIRO=1",
                       "QUANTIDADE_DIANTEIRO=0",
                       "QUANTIDADE_PA=0",
                       "PESO_TRASEIRO=94",
                       "PESO_DIANTEIRO=0",
                       "PESO_PA=0",
                       "QUANTIDADE_CLASSIFICACAO=1",
                       "PESO_CLASSIFICACAO=94",
                       "CLASSIFICACAO_RASTREABILIDADE=CHINA",
                       "DESCRICAO_DESTINO=CHINA - China",
                       "RESULTADO_CLASSIFICACAO=A1",

                       "QUANTIDADE_TRASEIRO=1",
                       "QUANTIDADE_DIANTEIRO=0",
                       "QUANTIDADE_PA=0",
                       "PESO_TRASEIRO=91",
                       "PESO_DIANTEIRO=0",
                       "PESO_PA=0",
                       "QUANTIDADE_CLASSIFICACAO=1",
                       "PESO_CLASSIFICACAO=91",
                       "CLASSIFICACAO_RASTREABILIDADE=CHINA",
                       "DESCRICAO_DESTINO=CHINA - China",
                       "RESULTADO_CLASSIFICACAO=C3",

                       "QUANTIDADE_TRASEIRO=0",
                       "QUANTIDADE_DIANTEIRO=1",
                       "QUANTIDADE_PA=0",
                       "PESO_TRASEIRO=0",
                       "PESO_DIANTEIRO=79",
                       "PESO_PA=0",
                       "QUANTIDADE_CLASSIFICACAO=1",
                       "PESO_CLASSIFICACAO=79",
                       "CLASSIFICACAO_RASTREABILIDADE=MI",
                       "DESCRICAO_DESTINO=MI - Mercado Interno",
                       "RESULTADO_CLASSIFICACAO=C3",

                       "QUANTIDADE_TRASEIRO=2",
                       "QUANTIDADE_DIANTEIRO=1",
                       "QUANTIDADE_PA=0",
                       "PESO_TRASEIRO=187.5",
                       "PESO_DIANTEIRO=80.25",
                       "PESO_PA=0",
                       "QUANTIDADE_CLASSIFICACAO=3",
                       "PESO_CLASSIFICACAO=267.75",
                       "CLASSIFICACAO_RASTREABILIDADE=UE",
                       "DESCRICAO_DESTINO=UE - União Europeia",
                       "RESULTADO_CLASSIFICACAO=A1",

                       "QUANTIDADE_TRASEIRO=1",
                       "QUANTIDADE_DIANTEIRO=0",
                       "QUANTIDADE_PA=1",
                       "PESO_TRASEIRO=93",
                       "PESO_DIANTEIRO=0",
                       "PESO_PA=20",
                       "QUANTIDADE_CLASSIFICACAO=2",
                       "PESO_CLASSIFICACAO=113",
                       "CLASSIFICACAO_RASTREABILIDADE=UE",
                       "DESCRICAO_DESTINO=UE - União Europeia",
                       "RESULTADO_CLASSIFICACAO=B2",
                   }));
}

// The legend takes the report's filters and markers; settings of the report alone (weight
// source, conformity, order break, sort order) leave it unchanged.
TEST_F(R14LegendRows, FollowsTheReportsFilters) {
    // The unfiltered rows, which are also the expected result when only report settings change.
    const Rows everything = {
        " - Lista Trace | A1 | 1 | 97 | 0 | 0 | 0 | 0 | 1 | 97",
        "CHINA - China | A1 | 1 | 94 | 0 | 0 | 0 | 0 | 1 | 94",
        "CHINA - China | C3 | 1 | 91 | 0 | 0 | 0 | 0 | 1 | 91",
        "MI - Mercado Interno | C3 | 0 | 0 | 1 | 79 | 0 | 0 | 1 | 79",
        "UE - União Europeia | A1 | 2 | 187.5 | 1 | 80.25 | 0 | 0 | 3 | 267.75",
        "UE - União Europeia | B2 | 1 | 93 | 0 | 0 | 1 | 20 | 2 | 113",
    };
    const struct {
        const char* name;
        // A plain function pointer, which the captureless lambdas below convert to.
        void (*set)(TFiltroMapeamento&);
        Rows rows;
    } cases[] = {
        {"report settings only",
         [](TFiltroMapeamento& f) {
             f.PesoFinalExpedicao = 1;
             f.ExibirCamara = false;
             f.QuebrarPorPedido = false;
             f.Ordenacao = 1;
         },
         everything},
        {"traseiro",
         [](TFiltroMapeamento& f) { f.ReferenciaRastreabilidade = 1; },
         {" - Lista Trace | A1 | 1 | 97 | 0 | 0 | 0 | 0 | 1 | 97",
          "CHINA - China | A1 | 1 | 94 | 0 | 0 | 0 | 0 | 1 | 94",
          "CHINA - China | C3 | 1 | 91 | 0 | 0 | 0 | 0 | 1 | 91",
          "UE - União Europeia | A1 | 2 | 187.5 | 0 | 0 | 0 | 0 | 2 | 187.5",
          "UE - União Europeia | B2 | 1 | 93 | 0 | 0 | 0 | 0 | 1 | 93"}},
        {"qualification CHINA",
         [](TFiltroMapeamento& f) { f.IdDestinoAbate = 2; },
         {"CHINA - China | A1 | 1 | 94 | 0 | 0 | 0 | 0 | 1 | 94",
          "CHINA - China | C3 | 1 | 91 | 0 | 0 | 0 | 0 | 1 | 91"}},
        {"order 501",
         [](TFiltroMapeamento& f) { f.SequencialPedido = 501; },
         {"CHINA - China | C3 | 1 | 91 | 0 | 0 | 0 | 0 | 1 | 91",
          "MI - Mercado Interno | C3 | 0 | 0 | 1 | 79 | 0 | 0 | 1 | 79",
          "UE - União Europeia | A1 | 0 | 0 | 1 | 80.25 | 0 | 0 | 1 | 80.25",
          "UE - União Europeia | B2 | 1 | 93 | 0 | 0 | 0 | 0 | 1 | 93"}},
        {"SIF of a shipped lot",
         [](TFiltroMapeamento& f) { f.CodigoSif = QStringLiteral("777"); },
         {"UE - União Europeia | B2 | 0 | 0 | 0 | 0 | 1 | 20 | 1 | 20"}},
        {"SIF of an establishment of origin",
         [](TFiltroMapeamento& f) { f.CodigoSif = QStringLiteral("4321"); },
         {"CHINA - China | C3 | 1 | 91 | 0 | 0 | 0 | 0 | 1 | 91"}},
        {"slaughtered on 02/03",
         [](TFiltroMapeamento& f) {
             f.DataAbate = {{QDate(2026, 3, 2), QDate(2026, 3, 2)}};
         },
         {"CHINA - China | A1 | 1 | 94 | 0 | 0 | 0 | 0 | 1 | 94",
          "UE - União Europeia | A1 | 2 | 187.5 | 1 | 80.25 | 0 | 0 | 3 | 267.75",
          "UE - União Europeia | B2 | 1 | 93 | 0 | 0 | 1 | 20 | 2 | 113"}},
        {"loaded on 03/03 from 08:00 to 09:00",
         [](TFiltroMapeamento& f) {
             f.DataCarregamento = {{QDateTime(QDate(2026, 3, 3), QTime(8, 0)),
                                    QDateTime(QDate(2026, 3, 3), QTime(9, 0))}};
         },
         {"CHINA - China | A1 | 1 | 94 | 0 | 0 | 0 | 0 | 1 | 94",
          "UE - União Europeia | A1 | 1 | 95.5 | 1 | 80.25 | 0 | 0 | 2 | 175.75",
          "UE - União Europeia | B2 | 0 | 0 | 0 | 0 | 1 | 20 | 1 | 20"}},
        {"packing list 71",
         [](TFiltroMapeamento& f) { f.SequencialRomaneio = 71; },
         {" - Lista Trace | A1 | 1 | 97 | 0 | 0 | 0 | 0 | 1 | 97"}},
        {"a line of another company", [](TFiltroMapeamento& f) { f.IdLinhaProducao = 20; }, {}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh filter, so changes never accumulate from one case to the
        // next.
        TFiltroMapeamento f = filtro();
        c.set(f);
        EXPECT_EQ(summary(*legenda(f)), c.rows) << c.name;
    }
}

} // namespace

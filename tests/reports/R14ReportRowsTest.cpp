#include "HandMadePlantSuite.h"

#include "dbaccess/Query.h"
#include "reports/R14Records.h"

#include <QString>
#include <algorithm>

namespace {

// The quarters of the hand-made plant as slaughter sequence | side | product (HandMadePlant.h).
const std::string Q1 = "7 | A | 1001";
const std::string Q2 = "7 | B | 1001";
const std::string Q3 = "7 | A | 1003";
const std::string Q4 = "8 | A | 1002";
const std::string Q5 = "8 | B | 1001";
const std::string Q6 = "3 | A | 1001";
const std::string Q8 = "15 | A | 1001";
const std::string Q9 = "15 | B | 1003";
const std::string Q10 = "9 | A | 1001";

using Rows = std::vector<std::string>;

Rows quarters(dbaccess::Query& query) {
    return rowsOf(query, {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO"});
}

// The whole record of one quarter's row.
Rows recordOfQuarter(dbaccess::Query& query, const std::string& quarter) {
    const Rows all = quarters(query);
    const auto found = std::find(all.begin(), all.end(), quarter);
    if (found == all.end())
        return {};
    query.setRecNo(int(found - all.begin()));
    return recordOf(query);
}

// The rows of the given quarters only, in report order; each row starts with its quarter.
Rows ofQuarters(const Rows& rows, std::initializer_list<std::string> wanted) {
    Rows kept;
    for (const std::string& row : rows)
        for (const std::string& quarter : wanted)
            if (row.starts_with(quarter + " | "))
                kept.push_back(row);
    return kept;
}

class R14ReportRows : public HandMadePlantSuite {};

// Groups in name order, then billing date, order, invoice, chamber code (a quarter without
// chamber last), product, lot (a received quarter without lot last), slaughter sequence, side.
// The quarter of a product without family is never listed.
TEST_F(R14ReportRows, ComeInTheReportsOrder) {
    auto query = relatorio(filtro());
    EXPECT_EQ(rowsOf(*query, {"GRUPO", "DATA_SAIDA", "NUMERO_PEDIDO", "NOTA_SAIDA", "CODIGO_CAMARA",
                              "CODIGO_PRODUTO", "LOTE", "ORDEM", "BANDA"}),
              Rows({
                  "Dianteiro | 03/03/2026 | 9002 | 1240 | 7 | 1003 | 41 | 7 | A",
                  "Dianteiro | 03/03/2026 | 9002 | 1240 | 7 | 1003 | null | 15 | B",
                  "Ponta de Agulha | 03/03/2026 | 9001 | 1234 | null | 1002 | 41 | 8 | A",
                  "Traseiro | 03/03/2026 | 9001 | 1234 | 3 | 1001 | 41 | 7 | B",
                  "Traseiro | 03/03/2026 | 9001 | 1234 | 7 | 1001 | 41 | 7 | A",
                  "Traseiro | 03/03/2026 | 9001 | 1234 | 7 | 1001 | 41 | 9 | A",
                  "Traseiro | 03/03/2026 | 9002 | 1240 | 3 | 1001 | 41 | 8 | B",
                  "Traseiro | 03/03/2026 | 9002 | 1240 | 7 | 1001 | null | 15 | A",
                  "Traseiro | 04/03/2026 | 9003 | null | 7 | 1001 | 42 | 3 | A",
              }));
    EXPECT_EQ(quarters(*query), Rows({Q3, Q9, Q4, Q2, Q1, Q10, Q5, Q8, Q6}));
}

// With the slaughter-date filter off, its column is the null bound as text and comes back
// typed as text, as from the plant's server.
TEST_F(R14ReportRows, EveryColumnHasTheTypeOfTheReportRecord) {
    TFiltroMapeamento f = filtro();
    f.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 3)}};
    auto query = relatorio(f);
    const auto record = R14Records::Relatorio();
    ASSERT_EQ(query->fieldCount(), int(record.size()));
    for (int i = 0; i < query->fieldCount(); ++i) {
        EXPECT_EQ(query->field(i).fieldName(), QString(record[i].name)) << "position " << i;
        EXPECT_EQ(query->field(i).dataType(), record[i].type) << record[i].name.data();
    }
    EXPECT_EQ(relatorio(filtro())->fieldByName(QStringLiteral("P_DATA_ABATE")).dataType(),
              dbaccess::DataType::Text);
}

// Side A of carcass 100: the shipped lot is barred from MI, so of the side's UE and MI only UE
// remains; the weight is the entry lot's, since "Exibir Câmara" is ticked.
TEST_F(R14ReportRows, SideAQuarterCutInThePlant) {
    auto query = relatorio(filtro());
    EXPECT_EQ(recordOfQuarter(*query, Q1),
              Rows({"NUMERO_PEDIDO=9001",
                    "SEQUENCIAL_PEDIDO=500",
                    "NOTA_SAIDA=1234",
                    "GRUPO=Traseiro",
                    "DATA_SAIDA=03/03/2026",
                    "CODIGO_CLIENTE=1",
                    "CLIENTE=1 - Açougue Central",
                    "CAMARA=1",
                    "DESCRICAO_CAMARA=1 - Resfriamento",
                    "CODIGO_CAMARA=7",
                    "CODIGO_PRODUTO=1001",
                    "DESCRICAO_PRODUTO=Traseiro com Maminha",
                    "LOTE=41",
                    "SEQUENCIA_ABATE=7",
                    "BANDA=A",
                    "NUMERO_DIA=DIA-0001",
                    "CLASSE=E",
                    "PESO=96",
                    "ID_LOTE_ENTRADA=2001",
                    "HABILITACAO=UE",
                    "ID_LINHA_PRODUCAO=10",
                    "USUARIO=R14TESTE",
                    "SIF=Serviço de Inspeção Federal - 1234 - Cuiabá-MT",
                    "LINHA_PRODUCAO=(10) Desossa Matriz",
                    "TOTAL_ABATIDO=0",
                    "P_DATA_ABATE=null",
                    "RASTREABILIDADE=1234-02/03/2026-ØØ-Ø-Ø",
                    "RESULTADO_CLASSIFICACAO=A1",
                    "CODIGO_SIF=1234",
                    "STATUS=UE",
                    "HORARIO_EXPEDICAO=08:15:00",
                    "ORDEM=7"}));
}

// Side B of the same carcass hangs in its own chamber and goes to its own destination.
TEST_F(R14ReportRows, SideBQuarterCutInThePlant) {
    auto query = relatorio(filtro());
    EXPECT_EQ(recordOfQuarter(*query, Q2),
              Rows({"NUMERO_PEDIDO=9001",
                    "SEQUENCIAL_PEDIDO=500",
                    "NOTA_SAIDA=1234",
                    "GRUPO=Traseiro",
                    "DATA_SAIDA=03/03/2026",
                    "CODIGO_CLIENTE=1",
                    "CLIENTE=1 - Açougue Central",
                    "CAMARA=2",
                    "DESCRICAO_CAMARA=2 - Estocagem",
                    "CODIGO_CAMARA=3",
                    "CODIGO_PRODUTO=1001",
                    "DESCRICAO_PRODUTO=Traseiro com Maminha",
                    "LOTE=41",
                    "SEQUENCIA_ABATE=7",
                    "BANDA=B",
                    "NUMERO_DIA=DIA-0001",
                    "CLASSE=C",
                    "PESO=94.8",
                    "ID_LOTE_ENTRADA=2002",
                    "HABILITACAO=CHINA",
                    "ID_LINHA_PRODUCAO=10",
                    "USUARIO=R14TESTE",
                    "SIF=Serviço de Inspeção Federal - 1234 - Cuiabá-MT",
                    "LINHA_PRODUCAO=(10) Desossa Matriz",
                    "TOTAL_ABATIDO=0",
                    "P_DATA_ABATE=null",
                    "RASTREABILIDADE=1234-02/03/2026-ØØ-Ø-Ø",
                    "RESULTADO_CLASSIFICACAO=A1",
                    "CODIGO_SIF=1234",
                    "STATUS=CHINA / MI",
                    "HORARIO_EXPEDICAO=08:10:00",
                    "ORDEM=7"}));
}

// A received quarter: no slaughter lot, the reception's destination, the SIF of the
// establishment of origin printed with Oracle's blank sign and trimmed in the traceability code.
TEST_F(R14ReportRows, ReceivedQuarter) {
    auto query = relatorio(filtro());
    EXPECT_EQ(recordOfQuarter(*query, Q8),
              Rows({"NUMERO_PEDIDO=9002",
                    "SEQUENCIAL_PEDIDO=501",
                    "NOTA_SAIDA=1240",
                    "GRUPO=Traseiro",
                    "DATA_SAIDA=03/03/2026",
                    "CODIGO_CLIENTE=2",
                    "CLIENTE=2 - Mercado Bom Preço",
                    "CAMARA=1",
                    "DESCRICAO_CAMARA=1 - Resfriamento",
                    "CODIGO_CAMARA=7",
                    "CODIGO_PRODUTO=1001",
                    "DESCRICAO_PRODUTO=Traseiro com Maminha",
                    "LOTE=null",
                    "SEQUENCIA_ABATE=15",
                    "BANDA=A",
                    "NUMERO_DIA=BR103",
                    "CLASSE=C",
                    "PESO=91.4",
                    "ID_LOTE_ENTRADA=2008",
                    "HABILITACAO=CHINA",
                    "ID_LINHA_PRODUCAO=10",
                    "USUARIO=R14TESTE",
                    "SIF=Serviço de Inspeção Federal - 1234 - Cuiabá-MT",
                    "LINHA_PRODUCAO=(10) Desossa Matriz",
                    "TOTAL_ABATIDO=0",
                    "P_DATA_ABATE=null",
                    "RASTREABILIDADE=4321-01/03/2026-ØØ-Ø-Ø",
                    "RESULTADO_CLASSIFICACAO=C3",
                    "CODIGO_SIF= 4321",
                    "STATUS=CHINA",
                    "HORARIO_EXPEDICAO=10:00:00",
                    "ORDEM=15"}));
}

// A quarter without chamber, whose shipped lot carries its own SIF; a destination without
// acronym on an order without invoice; the received quarter whose reception names no
// destination takes its lot's.
TEST_F(R14ReportRows, OddQuartersKeepTheirGaps) {
    auto query = relatorio(filtro());
    const Rows rows =
        rowsOf(*query, {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO", "CAMARA", "DESCRICAO_CAMARA",
                        "CODIGO_CAMARA", "CODIGO_SIF", "RASTREABILIDADE", "HABILITACAO", "CLASSE",
                        "NOTA_SAIDA", "NUMERO_DIA"});
    // Oracle's || reads a null as empty text, so a missing chamber still prints " - ".
    EXPECT_EQ(
        ofQuarters(rows, {Q4, Q6, Q9}),
        Rows({
            Q9 + " | 1 | 1 - Resfriamento | 7 |  0088 | 0088-01/03/2026-ØØ-Ø-Ø | MI | M | "
                 "1240 | BR103",
            Q4 + " | null |  -  | null | 777 | 0777-02/03/2026-ØØ-Ø-Ø | UE | E | 1234 | BR101",
            Q6 + " | 1 | 1 - Resfriamento | 7 | 1234 | 1234-03/03/2026-ØØ-Ø-Ø | MI | null | "
                 "null | DIA-0003",
        }));
}

// "Exibir Câmara" (listarConformePara) and the plant's weight setting (PESO_FINAL_EXPEDICAO)
// choose the weight: the shipped order item lot's or the entry lot's; received quarters follow
// "Exibir Câmara" alone. Unticked, it empties the conformity of side A quarters cut in the
// plant only.
TEST_F(R14ReportRows, WeightAndConformityFollowTheDisplayAndWeightSettings) {
    const struct {
        const char* name;
        bool exibirCamara;
        double pesoFinalExpedicao;
        Rows rows;
    } cases[] = {
        {"entry lot weight, conformity shown",
         true,
         0,
         {Q3 + " | 80.5 | UE / MI", Q9 + " | 79.6 | null", Q4 + " | 20.4 | MI",
          Q2 + " | 94.8 | CHINA / MI", Q1 + " | 96 | UE", Q10 + " | 92.2 | UE", Q5 + " | 93.3 | MI",
          Q8 + " | 91.4 | CHINA", Q6 + " | 97.2 | UE"}},
        {"order weight, side A conformity hidden",
         false,
         0,
         {Q3 + " | 80.25 | null", Q9 + " | 79 | null", Q4 + " | 20 | null",
          Q2 + " | 94 | CHINA / MI", Q1 + " | 95.5 | null", Q10 + " | 92 | null", Q5 + " | 93 | MI",
          Q8 + " | 91 | CHINA", Q6 + " | 97 | null"}},
        {"final shipping weight for cut quarters, entry lot weight for received ones",
         true,
         1,
         {Q3 + " | 80.25 | UE / MI", Q9 + " | 79.6 | null", Q4 + " | 20 | MI",
          Q2 + " | 94 | CHINA / MI", Q1 + " | 95.5 | UE", Q10 + " | 92 | UE", Q5 + " | 93 | MI",
          Q8 + " | 91.4 | CHINA", Q6 + " | 97 | UE"}},
        {"final shipping weight, side A conformity hidden",
         false,
         1,
         {Q3 + " | 80.25 | null", Q9 + " | 79 | null", Q4 + " | 20 | null",
          Q2 + " | 94 | CHINA / MI", Q1 + " | 95.5 | null", Q10 + " | 92 | null", Q5 + " | 93 | MI",
          Q8 + " | 91 | CHINA", Q6 + " | 97 | null"}},
    };
    for (const auto& c : cases) {
        TFiltroMapeamento f = filtro();
        f.ExibirCamara = c.exibirCamara;
        f.PesoFinalExpedicao = c.pesoFinalExpedicao;
        auto query = relatorio(f);
        EXPECT_EQ(rowsOf(*query, {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO", "PESO", "STATUS"}),
                  c.rows)
            << c.name;
    }
}

// Each optional filter alone; with every one off (first case) the markers stay comments.
TEST_F(R14ReportRows, EachFilterKeepsItsQuarters) {
    const struct {
        const char* name;
        void (*set)(TFiltroMapeamento&);
        Rows quarters;
    } cases[] = {
        {"no filter", [](TFiltroMapeamento&) {}, {Q3, Q9, Q4, Q2, Q1, Q10, Q5, Q8, Q6}},
        {"traseiro",
         [](TFiltroMapeamento& f) { f.ReferenciaRastreabilidade = 1; },
         {Q2, Q1, Q10, Q5, Q8, Q6}},
        {"ponta de agulha", [](TFiltroMapeamento& f) { f.ReferenciaRastreabilidade = 2; }, {Q4}},
        {"dianteiro", [](TFiltroMapeamento& f) { f.ReferenciaRastreabilidade = 3; }, {Q3, Q9}},
        {"a reference no family has",
         [](TFiltroMapeamento& f) { f.ReferenciaRastreabilidade = 4; },
         {}},
        {"qualification CHINA", [](TFiltroMapeamento& f) { f.IdDestinoAbate = 2; }, {Q2, Q8}},
        {"qualification without acronym", [](TFiltroMapeamento& f) { f.IdDestinoAbate = 4; }, {Q6}},
        {"order 501", [](TFiltroMapeamento& f) { f.SequencialPedido = 501; }, {Q3, Q9, Q5, Q8}},
        {"SIF of a shipped lot",
         [](TFiltroMapeamento& f) { f.CodigoSif = QStringLiteral("777"); },
         {Q4}},
        {"SIF of the company",
         [](TFiltroMapeamento& f) { f.CodigoSif = QStringLiteral("1234"); },
         {Q3, Q2, Q1, Q10, Q5, Q6}},
        {"SIF of an establishment of origin",
         [](TFiltroMapeamento& f) { f.CodigoSif = QStringLiteral("4321"); },
         {Q8}},
        {"SIF nowhere", [](TFiltroMapeamento& f) { f.CodigoSif = QStringLiteral("5555"); }, {}},
        {"slaughtered on 02/03",
         [](TFiltroMapeamento& f) {
             f.DataAbate = {{QDate(2026, 3, 2), QDate(2026, 3, 2)}};
         },
         {Q3, Q4, Q2, Q1, Q10, Q5}},
        {"slaughtered from 01/03 to 03/03",
         [](TFiltroMapeamento& f) {
             f.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 3)}};
         },
         {Q3, Q9, Q4, Q2, Q1, Q10, Q5, Q8, Q6}},
        {"loaded on 03/03 from 08:00 to 09:00",
         [](TFiltroMapeamento& f) {
             f.DataCarregamento = {{QDateTime(QDate(2026, 3, 3), QTime(8, 0)),
                                    QDateTime(QDate(2026, 3, 3), QTime(9, 0))}};
         },
         {Q3, Q4, Q2, Q1}},
        {"loading range inverted",
         [](TFiltroMapeamento& f) {
             f.DataCarregamento = {{QDateTime(QDate(2026, 3, 3), QTime(9, 0)),
                                    QDateTime(QDate(2026, 3, 3), QTime(8, 0))}};
         },
         {}},
        {"packing list 70",
         [](TFiltroMapeamento& f) { f.SequencialRomaneio = 70; },
         {Q3, Q9, Q4, Q2, Q1, Q10, Q5, Q8}},
        {"packing list 71", [](TFiltroMapeamento& f) { f.SequencialRomaneio = 71; }, {Q6}},
        {"packing list below 0 is no filter",
         [](TFiltroMapeamento& f) { f.SequencialRomaneio = -70; },
         {Q3, Q9, Q4, Q2, Q1, Q10, Q5, Q8, Q6}},
        {"another line of the same company",
         [](TFiltroMapeamento& f) { f.IdLinhaProducao = 11; },
         {Q3, Q9, Q4, Q2, Q1, Q10, Q5, Q8, Q6}},
        {"a line of another company", [](TFiltroMapeamento& f) { f.IdLinhaProducao = 20; }, {}},
    };
    for (const auto& c : cases) {
        TFiltroMapeamento f = filtro();
        c.set(f);
        EXPECT_EQ(quarters(*relatorio(f)), c.quarters) << c.name;
    }
}

// The slaughter-date column carries the range's first day in every row when that filter is on.
TEST_F(R14ReportRows, SlaughterDateColumnIsTheFirstDayOfTheRange) {
    TFiltroMapeamento f = filtro();
    f.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 2)}};
    auto query = relatorio(f);
    EXPECT_EQ(rowsOf(*query, {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO", "P_DATA_ABATE"}),
              Rows({Q3 + " | 01/03/2026", Q9 + " | 01/03/2026", Q4 + " | 01/03/2026",
                    Q2 + " | 01/03/2026", Q1 + " | 01/03/2026", Q10 + " | 01/03/2026",
                    Q5 + " | 01/03/2026", Q8 + " | 01/03/2026"}));
}

// Another line of the same company changes the line's own columns and the SIF fallback only.
TEST_F(R14ReportRows, AnotherLineOfTheCompanyNamesItselfAndItsSif) {
    TFiltroMapeamento f = filtro();
    f.IdLinhaProducao = 11;
    auto query = relatorio(f);
    EXPECT_EQ(rowsOf(*query, {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO", "ID_LINHA_PRODUCAO",
                              "LINHA_PRODUCAO", "SIF", "CODIGO_SIF"}),
              Rows({
                  Q3 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT | 2500",
                  Q9 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT |  0088",
                  Q4 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT | 777",
                  Q2 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT | 2500",
                  Q1 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT | 2500",
                  Q10 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                        "Grande-MT | 2500",
                  Q5 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT | 2500",
                  Q8 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT |  4321",
                  Q6 + " | 11 | (11) Abate Matriz | Serviço de Inspeção Federal - 2500 - Várzea "
                       "Grande-MT | 2500",
              }));
}

// Without the order break the three order columns are 0 (an order without invoice too), and
// the orders of one billing day mix: rows sort by chamber across both orders.
TEST_F(R14ReportRows, WithoutOrderBreakOrdersOfADayMix) {
    TFiltroMapeamento f = filtro();
    f.QuebrarPorPedido = false;
    auto query = relatorio(f);
    EXPECT_EQ(rowsOf(*query, {"NUMERO_PEDIDO", "SEQUENCIAL_PEDIDO", "NOTA_SAIDA", "CODIGO_CAMARA",
                              "SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO"}),
              Rows({"0 | 0 | 0 | 7 | " + Q3, "0 | 0 | 0 | 7 | " + Q9, "0 | 0 | 0 | null | " + Q4,
                    "0 | 0 | 0 | 3 | " + Q2, "0 | 0 | 0 | 3 | " + Q5, "0 | 0 | 0 | 7 | " + Q1,
                    "0 | 0 | 0 | 7 | " + Q10, "0 | 0 | 0 | 7 | " + Q8, "0 | 0 | 0 | 7 | " + Q6}));
}

// Ordered by shipping time, the key is the movement's "DDMMYYYYHH24MISS" read as a number:
// quarter 10, moved on 02/04, sorts before quarter 1, moved on 03/03.
TEST_F(R14ReportRows, ShippingTimeOrderReadsTheDayFirst) {
    const struct {
        int ordenacao;
        Rows rows;
    } cases[] = {
        {0,
         {Q3 + " | 7 | 09:00:00", Q9 + " | 15 | 10:05:00", Q4 + " | 8 | 08:20:00",
          Q2 + " | 7 | 08:10:00", Q1 + " | 7 | 08:15:00", Q10 + " | 9 | 07:00:00",
          Q5 + " | 8 | 09:05:00", Q8 + " | 15 | 10:00:00", Q6 + " | 3 | 07:00:00"}},
        {1,
         {Q3 + " | 3032026090000 | 09:00:00", Q9 + " | 3032026100500 | 10:05:00",
          Q4 + " | 3032026082000 | 08:20:00", Q2 + " | 3032026081000 | 08:10:00",
          Q10 + " | 2042026070000 | 07:00:00", Q1 + " | 3032026081500 | 08:15:00",
          Q5 + " | 3032026090500 | 09:05:00", Q8 + " | 3032026100000 | 10:00:00",
          Q6 + " | 4032026070000 | 07:00:00"}},
    };
    for (const auto& c : cases) {
        TFiltroMapeamento f = filtro();
        f.Ordenacao = c.ordenacao;
        EXPECT_EQ(rowsOf(*relatorio(f), {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO", "ORDEM",
                                         "HORARIO_EXPEDICAO"}),
                  c.rows)
            << "ordenacao " << c.ordenacao;
    }
}

} // namespace

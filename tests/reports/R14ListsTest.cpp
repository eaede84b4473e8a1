#include "HandMadePlantSuite.h"

#include "dbaccess/Query.h"
#include "reports/R14Queries.h"

namespace {

using Rows = std::vector<std::string>;

class R14Lists : public HandMadePlantSuite {};

// Active deboning lines of the companies the user may see, the session company's first, each
// company's by description; inactive lines, lines of another process and the lines of a company
// the user may not see are left out.
TEST_F(R14Lists, ProductionLinesOfTheSessionCompanyComeFirst) {
    const struct {
        int company;
        Rows rows;
    } cases[] = {
        {1,
         {"11 | 1 | Abate Matriz | 1", "10 | 1 | Desossa Matriz | 1",
          "20 | 2 | Desossa Filial | 2"}},
        {2,
         {"20 | 2 | Desossa Filial | 1", "11 | 1 | Abate Matriz | 2",
          "10 | 1 | Desossa Matriz | 2"}},
    };
    for (const auto& c : cases) {
        auto session = plant().connect(c.company);
        auto lines = openPlain(*session, R14Queries::Q_LinhaProducao());
        EXPECT_EQ(
            lines->fieldNames(),
            QStringList({QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                         QStringLiteral("DESCRICAO"), QStringLiteral("CAMPO_ORDEM")}));
        EXPECT_EQ(
            rowsOf(*lines, {"ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "CAMPO_ORDEM"}),
            c.rows)
            << "session company " << c.company;
    }
}

// "<Todas>" (code 0) first, then the families of the three quarter references by code, active
// or not; a family without reference is left out.
TEST_F(R14Lists, FamiliesStartWithAllOfThem) {
    auto families = openPlain(*s_connection, R14Queries::Q_Familia());
    EXPECT_EQ(families->fieldNames(),
              QStringList({QStringLiteral("Código"), QStringLiteral("Descrição"),
                           QStringLiteral("ATIVO")}));
    EXPECT_EQ(rowsOf(*families, {"Código", "Descrição", "ATIVO"}),
              Rows({"0 | <Todas> | 0", "10 | Traseiro Bovino | 1",
                    "20 | Ponta de Agulha Bovina | 1", "30 | Dianteiro Bovino | 0"}));
}

} // namespace

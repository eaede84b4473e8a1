#include "HandMadePlant.h"
#include "ReportRows.h"

#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::string>;

TFiltroMapeamento linha10() {
    TFiltroMapeamento f;
    f.IdLinhaProducao = 10;
    return f;
}

// When the company does not judge each side on its own (the parameter at 0, or no parameters
// row at all), a quarter conforms to the destinations both sides of its carcass were found fit
// for, less those its shipped lot is barred from.
TEST(R14ChangedPlant, WithoutSideByClassificationBothSidesMustConform) {
    const struct {
        const char* name;
        void (*change)(PlantBuilder&);
    } cases[] = {
        {"parameter at 0", [](PlantBuilder& plant) { plant.setParameters(1, 1, 0); }},
        {"no parameters row",
         [](PlantBuilder& plant) {
             plant.execute("DELETE FROM \"ZELTA_PEC.PARAMETROS\" WHERE CODIGO_EMPRESA = 1");
         }},
    };
    // Each change replaces the one before, so the cases share one plant and session.
    PlantBuilder plant;
    buildHandMadePlant(plant);
    auto session = plant.connect();
    for (const auto& c : cases) {
        c.change(plant);
        auto query = openRelatorio(*session, linha10());
        EXPECT_EQ(rowsOf(*query, {"SEQUENCIA_ABATE", "BANDA", "CODIGO_PRODUTO", "STATUS"}),
                  Rows({"7 | A | 1003 | MI", "15 | B | 1003 | null", "8 | A | 1002 | MI",
                        "7 | B | 1001 | MI", "7 | A | 1001 | null", "9 | A | 1001 | null",
                        "8 | B | 1001 | MI", "15 | A | 1001 | null", "3 | A | 1001 | UE"}))
            << c.name;
    }
}

// An order with two live invoices gives "1240, 1250", which is no number: with the order break
// the server rejects the report; without it the invoice text is never read.
TEST(R14ChangedPlant, AnOrderWithTwoInvoicesStopsTheReportOnlyWhenOrdersBreak) {
    PlantBuilder plant;
    buildHandMadePlant(plant);
    plant.addInvoice(4, 1250, 501);
    auto session = plant.connect();

    TFiltroMapeamento f = linha10();
    f.QuebrarPorPedido = true;
    try {
        openRelatorio(*session, f);
        ADD_FAILURE() << "the report opened";
    } catch (const dbaccess::DbError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("ORA-01722")))
            << error.message().toStdString();
    }

    f.QuebrarPorPedido = false;
    EXPECT_EQ(openRelatorio(*session, f)->recordCount(), 9);
}

} // namespace

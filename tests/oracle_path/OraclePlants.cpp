/*
 * Builds, once per test program, the two plants the Oracle-path tests run on. Each plant carries a
 * function that writes its connection text for any server name, plus two filters: painel with only
 * the production line set, and faixas, a copy of it with the slaughter and loading ranges on.
 */
#include "OraclePlants.h"

#include "data/DemoPlantFile.h"
#include "dbaccess/Query.h"
#include "reports/HandMadePlant.h"
#include "reports/R14Queries.h"
#include "reports/ReportRows.h"

const Plant& handMade() {
    static const Plant plant = [] {
        // Static, so the capture-less lambda in the returned Plant can still reach the builder
        // after this initializer returns.
        static PlantBuilder builder;
        buildHandMadePlant(builder);
        // Adds fractions to every weight, so a weight read as a whole number would show the loss.
        builder.execute(R"(UPDATE "ZELTA_VEN.ITEM_PEDIDO_LOTE" SET PESO = PESO + 0.125)");
        builder.execute(R"(UPDATE "ZELTA_PCP.LOTE_ENTRADA" SET PESO = PESO + 0.257)");
        TFiltroMapeamento painel;
        painel.IdLinhaProducao = 10;
        TFiltroMapeamento faixas = painel;
        faixas.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 4)}};
        faixas.DataCarregamento = {{QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                    QDateTime(QDate(2026, 4, 30), QTime(23, 59, 59))}};
        return Plant{"hand-made plant", builder.path(),
                     [](const QString& serverName) { return builder.connectionText(serverName); },
                     painel, faixas};
    }();
    return plant;
}

const Plant& demo() {
    static const Plant plant = [] {
        const DemoPlantFile& file = DemoPlantFile::shared();
        auto connection = file.connect();
        auto lines = openPlain(*connection, R14Queries::Q_LinhaProducao());
        TFiltroMapeamento painel;
        painel.IdLinhaProducao = lines->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
        TFiltroMapeamento faixas = painel;
        const QDate first = DemoPlantFile::firstDay();
        faixas.DataAbate = {{first, first.addDays(DemoPlantFile::days() - 1)}};
        // With days = 4, slaughter covers first to first+3, and loading runs from first-1 00:00 to
        // first+35 23:59:59.
        faixas.DataCarregamento = {
            {QDateTime(first.addDays(-1), QTime(0, 0)),
             QDateTime(first.addDays(DemoPlantFile::days() + 31), QTime(23, 59, 59))}};
        return Plant{"demo plant", file.path(),
                     [&file](const QString& serverName) {
                         QString text = file.connectionText();
                         // Puts the server name where the file path stood.
                         return text.replace(file.path(), serverName);
                     },
                     painel, faixas};
    }();
    return plant;
}

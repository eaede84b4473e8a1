// The workbook writer on rows made here: it stops when told to, between blocks of rows, and
// says how far it has got.

#include "reports/R14Planilha.h"
#include "WorkbookReader.h"
#include "reports/R14Records.h"

#include "dbaccess/Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Report rows of every field of the record, `count` of them.
dbaccess::Table Linhas(int count) {
    // The columns come from R14Records::Relatorio, so the table carries every field the workbook's
    // column map may read.
    QVector<dbaccess::ColumnInfo> colunas;
    for (const R14Records::RecordField& campo : R14Records::Relatorio())
        colunas.push_back({QString(campo.name), campo.type, campo.size});
    dbaccess::Table linhas(colunas);
    const int peso = linhas.columnIndex(QStringLiteral("PESO"));
    const int grupo = linhas.columnIndex(QStringLiteral("GRUPO"));
    for (int i = 0; i < count; ++i) {
        // Only PESO and GRUPO are filled. The other fields stay as appendRow left them.
        const int linha = linhas.appendRow();
        // 50 kg on each of 5000 rows makes the 250000 the Peso (kg) column must sum to.
        linhas.setDouble(linha, peso, 50);
        linhas.setValue(linha, grupo, QStringLiteral("Traseiro"));
    }
    return linhas;
}

TEST(R14Planilha, StopsBetweenBlocksOfRowsWhenToldAndSaysHowFarItGot) {
    const dbaccess::Table linhas = Linhas(5000);
    TPlanilhaMapeamento planilha;
    planilha.Relatorio = &linhas;
    planilha.Colunas = R14Planilha::ColunasMapeamento(TColunasOpcionais(), true);
    QTemporaryDir pasta;
    const struct {
        const char* what;
        int paraEm; // the progress report that answers stop; 0: never
        bool gravada;
        std::vector<int> relatos;
    } cases[] = {
        {"to the end", 0, true, {0, 2000, 4000, 5000}},
        {"stopped before the first row", 1, false, {0}},
        {"stopped after a block", 2, false, {0, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> relatos;
        const bool gravada = R14Planilha::Gravar(pasta.filePath(QStringLiteral("mapa.xlsx")),
                                                 planilha, [&](int linhas, int total) {
                                                     EXPECT_EQ(total, 5000);
                                                     relatos.push_back(linhas);
                                                     // Returning false from the callback is the stop
                                                     // request.
                                                     return int(relatos.size()) != c.paraEm;
                                                 });
        EXPECT_EQ(gravada, c.gravada);
        EXPECT_EQ(relatos, c.relatos);
    }
    // The whole workbook, read back.
    ASSERT_TRUE(R14Planilha::Gravar(pasta.filePath(QStringLiteral("mapa.xlsx")), planilha, {}));
    const QJsonObject book = readWorkbook(pasta.filePath(QStringLiteral("mapa.xlsx")));
    // 5001 rows: the header row plus the 5000 data rows.
    EXPECT_EQ(sheetRows(book, QStringLiteral("Mapeamento")).size(), 5001);
    // The weight column is found by its header text rather than a fixed position.
    EXPECT_EQ(columnSum(book, QStringLiteral("Mapeamento"),
                        int(headerRow(book, QStringLiteral("Mapeamento"))
                                .indexOf(QStringLiteral("Peso (kg)")))),
              250000);
}

} // namespace

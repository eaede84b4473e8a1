// The report's workbook written by r14-report and read back by openpyxl: typed cells, the
// columns the report shows, totals that are the report's, the legend when it is wanted.

#include "ReportToolFixture.h"
#include "WorkbookReader.h"

#include <QDir>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The report of every quarter of line 10 totals nine pieces and 745.4 kg (its PDF says so:
// R14ReportTool.WritesThePdfWithTheRowsAndTotals).
constexpr int Pecas = 9;
constexpr double Quilos = 745.4;

// The header of the Mapeamento sheet with nothing hidden, in order; each case builds its expected
// header by taking names out of this list, so the rest keep this order.
const QStringList todasAsColunas{u"Grupo"_s,
                                 u"Data Expedição"_s,
                                 u"Rastreabilidade"_s,
                                 u"Pedido"_s,
                                 u"NF"_s,
                                 u"Cliente"_s,
                                 u"Produto"_s,
                                 u"Descrição do Produto"_s,
                                 u"Câmara"_s,
                                 u"Lote"_s,
                                 u"Sequêncial"_s,
                                 u"Banda"_s,
                                 u"SISBOV"_s,
                                 u"Peso (kg)"_s,
                                 u"SIF"_s,
                                 u"Horário da Expedição"_s,
                                 u"Habilitação"_s,
                                 u"Conforme Para"_s};

// The cell type every filled cell of a column has, as openpyxl reads it.
const QHash<QString, QString> tipos{
    {u"Grupo"_s, u"text"_s},
    {u"Data Expedição"_s, u"datetime"_s},
    {u"Pedido"_s, u"number"_s},
    {u"NF"_s, u"number"_s},
    {u"Produto"_s, u"text"_s},
    {u"Câmara"_s, u"number"_s},
    {u"Lote"_s, u"number"_s},
    {u"Sequêncial"_s, u"number"_s},
    {u"Banda"_s, u"text"_s},
    {u"SISBOV"_s, u"text"_s},
    {u"Peso (kg)"_s, u"number"_s},
    {u"SIF"_s, u"text"_s},
    {u"Horário da Expedição"_s, u"time"_s},
    {u"Habilitação"_s, u"text"_s},
};

// Takes the list by value and drops every occurrence of each name in fora, ignoring names it
// lacks; for example, removing Câmara and Peso (kg) leaves 16 of the 18 names.
QStringList sem(QStringList colunas, const QStringList& fora) {
    for (const QString& coluna : fora)
        colunas.removeAll(coluna);
    return colunas;
}

// Reads one attribute ("value", "type", "bold", "format") of a cell in the rows that readWorkbook
// gives as arrays of cell objects, as text through QVariant; a JSON true comes back as "true".
QString celula(const QJsonArray& rows, int row, int column, const char* what) {
    return rows.at(row)
        .toArray()
        .at(column)
        .toObject()
        .value(QLatin1String(what))
        .toVariant()
        .toString();
}

// The sheet's name of a column: A, B, ... (the sheets have fewer than 27 columns).
QString letter(int column) {
    // Column 0 gives "A" and column 17 gives "R", the last one when all 18 columns show.
    return QString(QChar(char16_t(u'A' + column)));
}

// Adds nothing to the fixture; only names the suite.
class R14PlanilhaTool : public ReportToolFixture {};

TEST_F(R14PlanilhaTool, TheWorkbookHoldsTheReportAsShown) {
    // Each case gives the options added after everyQuarter()'s arguments, the header those options
    // should leave, and whether a Legenda sheet should exist.
    const struct {
        const char* what;
        QStringList options;
        QStringList colunas;
        bool legenda;
    } cases[] = {
        {"every column, with the legend", {}, todasAsColunas, true},
        {"chamber, weight and legend hidden",
         {u"--hide"_s, u"chamber,weight,legend"_s},
         sem(todasAsColunas, {u"Câmara"_s, u"Peso (kg)"_s}),
         false},
        {"shipping time and conforms-to hidden, no order break",
         {u"--hide"_s, u"shipping-time,conforms-to"_s, u"--no-order-break"_s},
         sem(todasAsColunas, {u"Horário da Expedição"_s, u"Conforme Para"_s, u"Pedido"_s, u"NF"_s}),
         true},
    };
    // Every case writes the same mapa.xlsx, so the folder check at the end sees only the last
    // run's workbook.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString xlsx = path(u"mapa.xlsx"_s);
        const ToolRun run = r14Report(everyQuarter() + c.options +
                                      QStringList{u"--out"_s, xlsx, u"--format"_s, u"xlsx"_s});
        // Stops the case on a nonzero exit and shows the tool's error output.
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject book = readWorkbook(xlsx);
        // Sheet order matters: with no legend, Filtros comes straight after Mapeamento.
        const QStringList sheets = c.legenda
                                       ? QStringList{u"Mapeamento"_s, u"Legenda"_s, u"Filtros"_s}
                                       : QStringList{u"Mapeamento"_s, u"Filtros"_s};
        EXPECT_EQ(book.value(u"sheets"_s).toVariant().toStringList(), sheets);

        // The header row, bold, stays in sight; a filter on every column of every row.
        const QStringList header = headerRow(book, u"Mapeamento"_s);
        EXPECT_EQ(header, c.colunas);
        const QJsonObject mapa = book.value(u"Mapeamento"_s).toObject();
        const QJsonArray rows = mapa.value(u"rows"_s).toArray();
        // One header row plus one row per piece: 1 + 9 = 10 rows.
        ASSERT_EQ(rows.size(), 1 + Pecas);
        EXPECT_EQ(mapa.value(u"freeze"_s).toString(), u"A2"_s);
        // With all 18 columns the filter range is "A1:R10". With three names hidden it is
        // "A1:O10".
        const QString lastColumn = letter(int(header.size()) - 1);
        EXPECT_EQ(mapa.value(u"autofilter"_s).toString(),
                  u"A1:%1%2"_s.arg(lastColumn).arg(1 + Pecas));
        for (int column = 0; column < header.size(); ++column) {
            SCOPED_TRACE(header[column].toStdString());
            EXPECT_EQ(celula(rows, 0, column, "bold"), u"true"_s);
            // Every shown column's width must lie between 6 and 62.
            const double width =
                mapa.value(u"widths"_s).toObject().value(letter(column)).toDouble();
            EXPECT_GE(width, 6);
            EXPECT_LE(width, 62);
            for (int row = 1; row < rows.size(); ++row) {
                // Empty cells and columns with no entry in tipos (Rastreabilidade, Cliente,
                // Descrição do Produto, Conforme Para) get no type check.
                if (rows.at(row).toArray().at(column).isNull() || !tipos.contains(header[column]))
                    continue;
                EXPECT_EQ(celula(rows, row, column, "type"), tipos[header[column]]) << row;
            }
        }
        // The weight sum and its three-decimal format are checked only when the weight column is
        // shown.
        const int peso = header.indexOf(u"Peso (kg)"_s);
        if (peso >= 0) {
            EXPECT_NEAR(columnSum(book, u"Mapeamento"_s, peso), Quilos, 1e-9);
            EXPECT_EQ(celula(rows, 1, peso, "format"), u"#,##0.000"_s);
        }
        // Data Expedição is shown in every case, so indexOf always finds it here.
        EXPECT_EQ(celula(rows, 1, header.indexOf(u"Data Expedição"_s), "format"), u"dd/mm/yyyy"_s);

        if (c.legenda) {
            // The legend's rows and a bold total of each column under them.
            const QJsonArray legenda = sheetRows(book, u"Legenda"_s);
            const QStringList colunas = headerRow(book, u"Legenda"_s);
            // Needs at least the header, one data row and the total row.
            ASSERT_GE(legenda.size(), 3);
            EXPECT_EQ(colunas.mid(0, 4),
                      (QStringList{u"Habilitação"_s, u"Status"_s, u"Traseiro Peças"_s,
                                   u"Traseiro Pesos (kg)"_s}));
            // The last row holds the totals; rows 1 up to total - 1 are the rows that get summed.
            const int total = int(legenda.size()) - 1;
            EXPECT_EQ(celula(legenda, total, 0, "value"), u"Total"_s);
            // Starts at column 2 because columns 0 and 1, Habilitação and Status, hold text.
            for (int column = 2; column < colunas.size(); ++column) {
                SCOPED_TRACE(colunas[column].toStdString());
                double sum = 0;
                for (int row = 1; row < total; ++row)
                    sum += legenda.at(row)
                               .toArray()
                               .at(column)
                               .toObject()
                               .value(u"value"_s)
                               .toDouble();
                EXPECT_NEAR(
                    legenda.at(total).toArray().at(column).toObject().value(u"value"_s).toDouble(),
                    sum, 1e-9);
                EXPECT_EQ(celula(legenda, total, column, "bold"), u"true"_s);
            }
            // The grand total of pieces must equal the nine pieces of the Mapeamento sheet.
            const int pecas = colunas.indexOf(u"Total Geral Peças"_s);
            EXPECT_EQ(legenda.at(total).toArray().at(pecas).toObject().value(u"value"_s).toDouble(),
                      Pecas);
        }

        // The filters as the page header prints them, under the report's title.
        const QJsonArray filtros = sheetRows(book, u"Filtros"_s);
        // Row 0 holds the title and row 1 the SIF line; row 2 is not checked, and rows 3 and 4
        // hold label and value pairs.
        EXPECT_EQ(celula(filtros, 0, 0, "value"), u"Mapeamento Expedição Quartos"_s);
        EXPECT_TRUE(celula(filtros, 1, 0, "value").startsWith(u"Serviço de Inspeção Federal - "_s));
        EXPECT_EQ(celula(filtros, 3, 0, "value"), u"Linha Produção:"_s);
        EXPECT_EQ(celula(filtros, 3, 1, "value"), u"(10) Desossa Matriz"_s);
        EXPECT_EQ(celula(filtros, 4, 0, "value"), u"Família:"_s);
        EXPECT_EQ(celula(filtros, 4, 1, "value"), u"<Todas>"_s);

        // Nothing but the workbook is left in the folder.
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // conexao.txt is left out before the folder's listing is compared.
        files.removeAll(u"conexao.txt"_s);
        EXPECT_EQ(files, QStringList{u"mapa.xlsx"_s});
    }
}

} // namespace

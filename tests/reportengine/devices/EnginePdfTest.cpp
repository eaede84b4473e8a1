/*
 * Runs a report through pagination and the PDF device. It then reads the written file back through
 * the helper tools to check the page count, the title and which rows each page's text holds.
 */
#include "PopplerTools.h"
#include "reportengine/RowsDataSet.h"
#include "reportengine/SmallReport.h"
#include "reportengine/model/Report.h"
#include "reportengine/output/PdfDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

using namespace testing;

// A report paginated by the engine and written as PDF: 20 rows of 5 mm on pages with 45 mm
// between header and footer make pages of 9, 9 and 2 rows.
TEST(EnginePdf, RowsLandOnTheirPages) {
    QList<QVariantList> rows;
    for (int row = 1; row <= 20; ++row)
        rows.append({QStringLiteral("Quarto %1").arg(row)});
    RowsDataSet data({{QStringLiteral("NOME"), dbaccess::DataType::Text}}, rows);
    Report report;
    useSmallPage(report);
    addPageBands(report);
    report.detail().setHeight(5000);
    addField(report.detail(), QStringLiteral("NOME"), 10000, 0, 40000, 5000);
    const Document document = paginatedDocument(report, data);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    ASSERT_EQ(PdfDevice(pdf).draw(document), OutputResult::Done);
    ASSERT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Report"));

    // First row of each page, with 21 closing the last page: rows 1–9, 10–18 and 19–20.
    const int firstRow[] = {1, 10, 19, 21};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdfPageText(pdf, page);
        // Each page carries its own number over the total of three in its footer.
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 3").arg(page)))
            << text.toStdString();
        for (int row = 1; row <= 20; ++row) {
            const bool here = row >= firstRow[page - 1] && row < firstRow[page];
            // The word boundaries keep Quarto 1 from matching inside Quarto 10 to Quarto 19.
            const QRegularExpression name(QStringLiteral("\\bQuarto %1\\b").arg(row));
            EXPECT_EQ(text.contains(name), here) << "Quarto " << row;
        }
    }
}

} // namespace
} // namespace reportengine

/*
 * Tests the pieces that fill bands with values. These are the data cursor's view of the previous,
 * current and next rows; the translation of design date formats into Qt formats; the print time in
 * a system variable; and the font table with its text measurer. The font test needs a running
 * application, so requireApplication comes before any font lookup.
 */
#include "SmallReport.h"
#include "reportengine/data/DataCursor.h"
#include "reportengine/devices/TestApplication.h"
#include "reportengine/fill/DateTimeFormat.h"
#include "reportengine/fill/FontTable.h"
#include "reportengine/fill/TextMeasurer.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

// Three rows a, a, b. The cursor reads the printed row, the one before it and the one after it,
// while the data set's record number follows the printed row.
TEST(DataCursor, LooksOneRowAheadAndKeepsTheRowBefore) {
    RowsDataSet data({{"G", DataType::Text}}, {{"a"}, {"a"}, {"b"}});
    DataCursor cursor(data);
    cursor.first();
    EXPECT_EQ(cursor.value("g"), QVariant("a")) << "field names without regard to case";
    EXPECT_FALSE(cursor.previous("G").isValid());
    cursor.next();
    EXPECT_EQ(cursor.lookAhead("G"), QVariant("b"));
    EXPECT_EQ(data.recNo(), 1) << "the data set follows the printed row";
    cursor.next();
    EXPECT_EQ(cursor.previous("G"), QVariant("a"));
    EXPECT_FALSE(cursor.hasNext());
    EXPECT_FALSE(cursor.lookAhead("G").isValid());
    // showRow moves only the data set, to row 0 here; the cursor's own row stays at 2.
    cursor.showRow(0);
    EXPECT_EQ(data.recNo(), 0);
    EXPECT_EQ(cursor.row(), 2) << "showing an earlier row leaves the cursor where it was";
}

// In design formats "mm" is the month unless it follows an hour, and "nn" is minutes; Qt writes
// months as "MM" and minutes as "mm".
TEST(DateTimeFormat, DesignFormatsBecomeQtFormats) {
    const std::pair<QString, QString> cases[] = {
        {"dd/mm/yyyy hh:mm", "dd/MM/yyyy hh:mm"},
        {"dd/mm/yyyy", "dd/MM/yyyy"},
        {"hh:nn:ss", "hh:mm:ss"},
        {"mm/yyyy hh:mm:ss", "MM/yyyy hh:mm:ss"},
    };
    for (const auto& [design, qt] : cases)
        EXPECT_EQ(qtDateTimeFormat(design), qt) << design.toStdString();
}

TEST(DateTimeFormat, PrintingDateUsesTheElementsFormat) {
    Report report;
    useSmallPage(report);
    report.title().setHeight(5000);
    auto* printed = addText<SystemVariable>(report.title(), "printed", 0, 0, 30000);
    printed->setVariable(SystemVariable::Variable::PrintDateTime);
    printed->setDisplayFormat("dd/mm/yyyy hh:mm");
    RowsDataSet data({{"X", DataType::Integer}}, {});
    // The printed time is the fixed one that paginatedDocument passes in, so the text is the same
    // on every run.
    EXPECT_EQ(textTops(paginated(report, data)), QStringList{"p1 05/03/2024 14:30@0.000"});
}

TEST(FontTable, ArialIsPrintedWithAMetricCompatibleFontWhereItIsMissing) {
    requireApplication();
    FontTable fonts;
    // indexOf hands out one index per distinct family, size, bold and italic combination, giving
    // back the existing index for a repeat.
    const std::uint16_t regular = fonts.indexOf({"Arial", 8, false, false});
    const std::uint16_t bold = fonts.indexOf({"Arial", 8, true, false});
    EXPECT_EQ(fonts.indexOf({"Arial", 8, false, false}), regular) << "each font once";
    EXPECT_NE(bold, regular);
    const QString expected = QFontDatabase::hasFamily("Arial") ? "Arial" : "Liberation Sans";
    EXPECT_EQ(fonts.spec(regular).family, expected);
    // An 8 point line is 8 × 1.149 points high in Arial and Liberation Sans alike.
    EXPECT_NEAR(fonts.spec(regular).lineHeight, 8 * 1.149 * 25400 / 72, 40);
    TextMeasurer measurer(fonts);
    const Micrometres plain = measurer.width(regular, "Mapeamento Expedição Quartos");
    EXPECT_GT(measurer.width(bold, "Mapeamento Expedição Quartos"), plain);
    // Measuring the same text twice must give the same width.
    EXPECT_EQ(measurer.width(regular, "Mapeamento Expedição Quartos"), plain);
}

} // namespace
} // namespace reportengine::testing

/*
 * Checks number formatting with locale separators and format sections. It also checks running
 * totals that restart at each group footer and run over the whole report in the summary.
 * TotalsReport puts the same count and weight-sum pair in both group footers and in the summary,
 * and totalsIn reduces a dump to its printed texts in order.
 */
#include "SmallReport.h"
#include "reportengine/fill/DisplayFormat.h"

#include <gtest/gtest.h>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

// Positive and negative sections, split by ';', both group thousands and keep three decimals.
constexpr auto weightFormat = "#,0.000;-#,0.000";

TEST(DisplayFormat, FormatsWithTheLocaleSeparators) {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        double value;
        const char* format;
        const QLocale& locale;
        const char* expected;
    };
    // Brazil groups with '.' and writes ',' for decimals. A third section replaces zero, and
    // rounding can carry into a new group, as 999.9996 becomes 1.000,000.
    const Case cases[] = {
        {1234.5, weightFormat, brazil, "1.234,500"},
        {-1234.5, weightFormat, brazil, "-1.234,500"},
        {0, weightFormat, brazil, "0,000"},
        {1234567.0004, weightFormat, brazil, "1.234.567,000"},
        {0.0005, weightFormat, brazil, "0,001"},
        {999.9996, weightFormat, brazil, "1.000,000"},
        {1234.5, weightFormat, english, "1,234.500"},
        {1234.5, "#,0.0#", brazil, "1.234,5"},
        {12.345, "0.##", brazil, "12,35"},
        {7, "000", brazil, "007"},
        {-7, "0", brazil, "-7"},
        {0, "#,0.00;(#,0.00);zero", brazil, "zero"},
        {-3.5, "#,0.00;(#,0.00)", brazil, "(3,50)"},
        {42, "R$ #,0.00", brazil, "R$ 42,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatNumber(c.value, c.format, c.locale), QString::fromUtf8(c.expected));
    }
}

// Two nested groups, outer O and inner I, each footed with a count and a weight sum;
// the summary counts and sums the whole report. Texts are told apart by their Left.
struct TotalsReport {
    Report report;
    Group& outer = report.addGroup("O", "O");
    Group& inner = report.addGroup("I", "I");

    TotalsReport() {
        // A 200 mm page keeps every row and footer of these cases on one page.
        useSmallPage(report, 200000);
        report.detail().setHeight(5000);
        addTotals(outer.footer(), &outer, 0);
        addTotals(inner.footer(), &inner, 0);
        addTotals(report.summary(), nullptr, 0);
    }

    static void addTotals(Band& band, const Group* group, Micrometres left) {
        band.setHeight(5000);
        auto* count = addText<Calc>(band, "count", left, 0, 10000);
        count->setFunction(Calc::Function::Count);
        count->setResetGroup(group);
        auto* sum = addText<Calc>(band, "sum", left + 20000, 0, 20000);
        sum->setDataField("W");
        sum->setResetGroup(group);
        sum->setDisplayFormat(weightFormat);
        // A zero sum prints nothing, while the count beside it still prints.
        sum->setBlankAtZero(true);
    }
};

QStringList totalsIn(const QStringList& dump) {
    QStringList values;
    for (const QString& line : only("text", dump))
        values << line.section(u'"', 1, 1);
    return values;
}

TEST(Totals, RestartPerGroupAndRunOverTheReport) {
    TotalsReport fixture;
    // Rows x/1 give an inner count of 2 and a sum of 1.5 + 2.5 = 4,000. x/2 adds one row of zero
    // weight, so outer x holds 3 rows and 4,000. y/3 and outer y each hold 1000.25, and the
    // summary holds 4 rows and 1.004,250.
    RowsDataSet data({{"O", DataType::Text}, {"I", DataType::Integer}, {"W", DataType::Float}},
                     {{"x", 1, 1.5}, {"x", 1, 2.5}, {"x", 2, 0.0}, {"y", 3, 1000.25}});
    // Inner footers, then the outer footer when it ends, then the summary; a zero sum is
    // blank, so the inner group 2 prints only its count.
    EXPECT_EQ(totalsIn(paginated(fixture.report, data)),
              (QStringList{"2", "4,000", "1", "3", "4,000", "1", "1.000,250", "1", "1.000,250", "4",
                           "1.004,250"}));
}

TEST(Totals, DataTextsBlankAtZeroAndInTheWeightFormat) {
    Report report;
    useSmallPage(report, 200000);
    report.detail().setHeight(5000);
    DataText* weight = addField(report.detail(), "W", 0, 0);
    weight->setDisplayFormat(weightFormat);
    DataText* pieces = addField(report.detail(), "Q", 30000, 0);
    pieces->setBlankAtZero(true);
    RowsDataSet data({{"W", DataType::Float}, {"Q", DataType::Integer}},
                     {{1234.5, 0}, {-0.25, 3}, {0.0, 12}});
    // Three rows yield five texts: the first row's zero pieces print nothing. The third row's zero
    // weight still prints as 0,000, since only the pieces are blank at zero.
    EXPECT_EQ(totalsIn(paginated(report, data)),
              (QStringList{"1.234,500", "-0,250", "3", "0,000", "12"}));
}

} // namespace
} // namespace reportengine::testing

/*
 * Tests how group headers and footers fall across pages. GroupedReport gives a report with one
 * group on G, whose footer counts the group's records. Each test paginates it, or a two-group
 * variant, and compares dump lines. The text and pageNumber helpers build those lines at positions
 * in millimetres, and textTops reduces the lines to text@top. Places on a page are the 5 mm slots
 * from 10 to 50 mm, under the 10 mm page header and above the page number at 55 mm.
 */
#include "SmallReport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

// One line of a dump for a text of the small reports (8 pt, left-aligned, 20 mm wide).
QString text(int page, double left, double top, const QString& value) {
    // Every text of these reports has the default 20×4 mm box; left 0 is a group header or footer,
    // left 10 a record.
    return QStringLiteral("p%1 text %2,%3 20.000x4.000 8pt left \"%4\"")
        .arg(page)
        .arg(left, 0, 'f', 3)
        .arg(top, 0, 'f', 3)
        .arg(value);
}

QString pageNumber(int page, int count) {
    return QStringLiteral("p%1 text 60.000,55.000 40.000x4.000 8pt right \"Página %1 de %2\"")
        .arg(page)
        .arg(count);
}

// Page header "H" 10 mm, page footer 5 mm: a body of 45 mm, nine 5 mm bands a page. One
// group on G whose header prints G and whose footer counts its records; the detail
// prints N.
struct GroupedReport {
    Report report;
    // Initialised after report, as members are declared in that order, so the group belongs to the
    // report already built.
    Group& group = report.addGroup("G", "G");

    GroupedReport() {
        useSmallPage(report);
        addPageBands(report);
        group.header().setHeight(5000);
        addField(group.header(), "G", 0, 0);
        group.footer().setHeight(5000);
        auto* count = addText<Calc>(group.footer(), "count", 0, 0, 20000);
        count->setFunction(Calc::Function::Count);
        count->setResetGroup(&group);
        report.detail().setHeight(5000);
        addField(report.detail(), "N", 10000, 0);
    }

    // Records of the groups in order, each with its size, numbered from 1.
    static RowsDataSet rows(const QList<QPair<QString, int>>& groups) {
        QList<QVariantList> rows;
        for (const auto& [value, size] : groups) {
            for (int i = 0; i < size; ++i)
                rows << QVariantList{value, rows.size() + 1};
        }
        return RowsDataSet({{"G", DataType::Text}, {"N", DataType::Integer}}, rows);
    }
};

TEST(GroupPagination, GroupContinuingOnANewPagePrintsItsHeaderAgain) {
    GroupedReport fixture;
    RowsDataSet data = GroupedReport::rows({{"a", 2}, {"b", 5}, {"c", 1}});
    // Page 1 fills its nine places: a, 1, 2, count 2, b and 3–6. Page 2 repeats b's header at 10,
    // then 7, b's count 5, c, 8 and c's count 1.
    const QStringList expected{
        text(1, 0, 0, "H"),   text(1, 0, 10, "a"),  text(1, 10, 15, "1"), text(1, 10, 20, "2"),
        text(1, 0, 25, "2"),  text(1, 0, 30, "b"),  text(1, 10, 35, "3"), text(1, 10, 40, "4"),
        text(1, 10, 45, "5"), text(1, 10, 50, "6"), pageNumber(1, 2),     text(2, 0, 0, "H"),
        text(2, 0, 10, "b"),  text(2, 10, 15, "7"), text(2, 0, 20, "5"),  text(2, 0, 25, "c"),
        text(2, 10, 30, "8"), text(2, 0, 35, "1"),  pageNumber(2, 2)};
    EXPECT_EQ(paginated(fixture.report, data), expected);
}

TEST(GroupPagination, NewPageGroupStartsEveryGroupButTheFirstOnANewPage) {
    GroupedReport fixture;
    fixture.group.setNewPage(true);
    RowsDataSet data = GroupedReport::rows({{"a", 2}, {"b", 1}, {"c", 1}});
    const QStringList dump = paginated(fixture.report, data);
    const QStringList expectedLastPage{text(3, 0, 0, "H"), text(3, 0, 10, "c"),
                                       text(3, 10, 15, "4"), text(3, 0, 20, "1"), pageNumber(3, 3)};
    EXPECT_EQ(page(3, dump), expectedLastPage);
    EXPECT_EQ(page(2, dump).value(1), text(2, 0, 10, "b"));
    // Group a opens page 1 itself; b and c each force a new page, giving three pages.
    EXPECT_EQ(page(1, dump).size(), 6) << "H, a, two records, the count, the page number";
    EXPECT_TRUE(page(4, dump).isEmpty()) << "no blank page after the last group";
}

TEST(GroupPagination, KeptGroupThatFitsAPageMovesWholeToTheNextPage) {
    GroupedReport fixture;
    fixture.group.setKeepTogether(true);
    // Each group needs header, four records and footer, six places. a uses 10–35 mm; only three
    // places remain, so b moves whole to page 2.
    RowsDataSet data = GroupedReport::rows({{"a", 4}, {"b", 4}});
    const QStringList dump = paginated(fixture.report, data);
    const QStringList expectedSecondPage{
        text(2, 0, 0, "H"),   text(2, 0, 10, "b"),  text(2, 10, 15, "5"), text(2, 10, 20, "6"),
        text(2, 10, 25, "7"), text(2, 10, 30, "8"), text(2, 0, 35, "4"),  pageNumber(2, 2)};
    EXPECT_EQ(page(2, dump), expectedSecondPage);
    EXPECT_EQ(page(1, dump).size(), 8) << "H, a and its four records and count, page number";
}

TEST(GroupPagination, KeptGroupTallerThanAPageMovesOnceThenSplits) {
    GroupedReport fixture;
    fixture.group.setKeepTogether(true);
    // c needs fourteen places, more than the nine a page has. It moves once to page 2 and there
    // takes places 10–50: header and records 2–9, so record 9 is the tenth line at 50 mm. Page 3
    // repeats the header and carries 10–13 and the count 12.
    RowsDataSet data = GroupedReport::rows({{"a", 1}, {"c", 12}});
    const QStringList dump = paginated(fixture.report, data);
    EXPECT_EQ(page(1, dump),
              (QStringList{text(1, 0, 0, "H"), text(1, 0, 10, "a"), text(1, 10, 15, "1"),
                           text(1, 0, 20, "1"), pageNumber(1, 3)}));
    EXPECT_EQ(page(2, dump).mid(0, 3),
              (QStringList{text(2, 0, 0, "H"), text(2, 0, 10, "c"), text(2, 10, 15, "2")}));
    EXPECT_EQ(page(2, dump).value(9), text(2, 10, 50, "9"));
    EXPECT_EQ(page(3, dump),
              (QStringList{text(3, 0, 0, "H"), text(3, 0, 10, "c"), text(3, 10, 15, "10"),
                           text(3, 10, 20, "11"), text(3, 10, 25, "12"), text(3, 10, 30, "13"),
                           text(3, 0, 35, "12"), pageNumber(3, 3)}));
}

TEST(GroupPagination, MovedGroupLeavesItsPageFootedWithTheTotalsOfWhereItBegan) {
    GroupedReport fixture;
    fixture.group.setKeepTogether(true);
    // A Count in the page footer with no reset group counts all records printed so far.
    auto* running = addText<Calc>(fixture.report.pageFooter(), "running", 0, 0, 20000);
    running->setFunction(Calc::Function::Count);
    RowsDataSet data = GroupedReport::rows({{"a", 4}, {"b", 4}});
    // The footer texts sit at 55 mm. After group b moves, page 1 is footed with 4, the records it
    // holds, and page 2 with 8.
    const QStringList footers = only("text", paginated(fixture.report, data)).filter(",55.000");
    EXPECT_EQ(footers, (QStringList{pageNumber(1, 2), text(1, 0, 55, "4"), pageNumber(2, 2),
                                    text(2, 0, 55, "8")}));
}

TEST(GroupPagination, FooterNeverStartsAPageWithoutItsHeader) {
    struct Case {
        const char* name;
        int records;
        QStringList secondPage;
    };
    // With reprintHeader off, page 1 takes a and records 1–8. With eight records the count would
    // open page 2 alone, so a's header comes back before it. With ten records, records 9 and 10
    // continue page 2 without the header.
    const Case cases[] = {
        {"footer alone at the top",
         8,
         {text(2, 0, 0, "H"), text(2, 0, 10, "a"), text(2, 0, 15, "8"), pageNumber(2, 2)}},
        {"records continue without the header",
         10,
         {text(2, 0, 0, "H"), text(2, 10, 10, "9"), text(2, 10, 15, "10"), text(2, 0, 20, "10"),
          pageNumber(2, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupedReport fixture;
        fixture.group.setReprintHeader(false);
        RowsDataSet data = GroupedReport::rows({{"a", c.records}});
        EXPECT_EQ(page(2, paginated(fixture.report, data)), c.secondPage);
    }
}

TEST(GroupPagination, InvisibleHeaderStillOpensTheGroupAndRestartsItsTotals) {
    GroupedReport fixture;
    fixture.group.header().setVisible(false);
    // Nothing prints for a hidden header, yet b's count restarts at 1 instead of running on to 3.
    RowsDataSet data = GroupedReport::rows({{"a", 2}, {"b", 1}});
    EXPECT_EQ(paginated(fixture.report, data),
              (QStringList{text(1, 0, 0, "H"), text(1, 10, 10, "1"), text(1, 10, 15, "2"),
                           text(1, 0, 20, "2"), text(1, 10, 25, "3"), text(1, 0, 30, "1"),
                           pageNumber(1, 1)}));
}

TEST(GroupPagination, BeforePrintRunsOncePerPrintedBandInstance) {
    GroupedReport fixture;
    int reportEvents = 0;
    int headerEvents = 0;
    int detailEvents = 0;
    fixture.report.beforePrint = [&] { ++reportEvents; };
    fixture.report.pageHeader().beforePrint = [&] { ++headerEvents; };
    auto* caption = static_cast<Label*>(fixture.report.pageHeader().find("H"));
    fixture.report.detail().beforePrint = [&] {
        ++detailEvents;
        caption->setCaption(QStringLiteral("after %1").arg(detailEvents));
    };
    RowsDataSet data = GroupedReport::rows({{"a", 2}, {"b", 5}, {"c", 1}});
    const QStringList dump = paginated(fixture.report, data);
    EXPECT_EQ(reportEvents, 1);
    // Two pages each print the page header once, and each of the eight records fires the detail's
    // event once.
    EXPECT_EQ(headerEvents, 2);
    EXPECT_EQ(detailEvents, 8);
    // Record 7 does not fit page 1, so it moves. Its event has already set the caption, so page
    // 2's header shows "after 7".
    EXPECT_EQ(page(2, dump).value(0), text(2, 0, 0, "after 7"))
        << "a band is filled, events included, before it is found not to fit: the page it "
           "opens is headed with what its event changed";
}

TEST(GroupPagination, MovedKeptGroupIsHeadedByTheOuterGroupsOnlyOnce) {
    Report report;
    useSmallPage(report);
    addPageBands(report);
    Group& outer = report.addGroup("O", "O");
    outer.header().setHeight(5000);
    addField(outer.header(), "O", 0, 0);
    Group& inner = report.addGroup("I", "I");
    inner.setKeepTogether(true);
    inner.header().setHeight(5000);
    addField(inner.header(), "I", 5000, 0);
    report.detail().setHeight(5000);
    addField(report.detail(), "N", 10000, 0);
    QList<QVariantList> rows;
    for (int n = 1; n <= 10; ++n)
        rows << QVariantList{"x", n <= 4 ? "1" : "2", n};
    RowsDataSet data({{"O", DataType::Text}, {"I", DataType::Text}, {"N", DataType::Integer}},
                     rows);
    // x, 1 and four records fill six of the nine places; group 2 needs seven.
    EXPECT_EQ(textTops(paginated(report, data)).filter(QRegularExpression("^p2 [^HP]")),
              (QStringList{"p2 x@10.000", "p2 2@15.000", "p2 5@20.000", "p2 6@25.000",
                           "p2 7@30.000", "p2 8@35.000", "p2 9@40.000", "p2 10@45.000"}));
}

TEST(GroupPagination, NewPageOfAnInnerGroupBreaksBeforeTheOuterHeadersOpeningWithIt) {
    Report report;
    useSmallPage(report);
    addPageBands(report);
    Group& outer = report.addGroup("O", "O");
    outer.header().setHeight(5000);
    addField(outer.header(), "O", 0, 0);
    Group& inner = report.addGroup("I", "I");
    inner.setNewPage(true);
    inner.header().setHeight(5000);
    addField(inner.header(), "I", 5000, 0);
    RowsDataSet data({{"O", dbaccess::DataType::Text}, {"I", dbaccess::DataType::Text}},
                     {{"x", "1"}, {"x", "2"}, {"y", "3"}});
    // Group 2 forces page 2, and x's header reprints there once. y opens together with inner group
    // 3, so the break comes before y and leaves y on page 3 with 3.
    EXPECT_EQ(textTops(paginated(report, data)).filter(QRegularExpression("^p\\d [^HP]")),
              (QStringList{"p1 x@10.000", "p1 1@15.000", "p2 x@10.000", "p2 2@15.000",
                           "p3 y@10.000", "p3 3@15.000"}));
}

} // namespace
} // namespace reportengine::testing

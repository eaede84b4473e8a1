/*
 * Tests the Paginator as a whole: the page-finished callback and the page counts patched at the
 * end, page number wordings, cancelling with progress, empty data, bands taller than a page, and
 * the dump of shapes, lines and images. ListReport gives a report whose detail prints N in 5 mm
 * bands under the page bands, nine records a page. numbered supplies N = 1…records.
 */
#include "reportengine/layout/Paginator.h"
#include "SmallReport.h"
#include "reportengine/devices/TestApplication.h"
#include "reportengine/model/ImageElement.h"
#include "reportengine/model/LineElement.h"
#include "reportengine/model/Memo.h"
#include "reportengine/model/Shape.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

RowsDataSet numbered(int records) {
    QList<QVariantList> rows;
    for (int i = 1; i <= records; ++i)
        rows << QVariantList{i};
    return RowsDataSet({{"N", DataType::Integer}}, rows);
}

struct ListReport {
    Report report;
    ListReport() {
        useSmallPage(report);
        addPageBands(report);
        report.detail().setHeight(5000);
        addField(report.detail(), "N", 10000, 0);
    }
};

TEST(Paginator, ReportsEachFinishedPageAndPatchesPageCountsAtTheEnd) {
    ListReport fixture;
    RowsDataSet data = numbered(20);
    QStringList seen;
    PaginateOptions options;
    options.pageFinished = [&](const Document& document, int pageIndex) {
        // The page number is the last text of each page, so only its wording is kept.
        seen << only("text", dumpPage(document, pageIndex)).last();
    };
    requireApplication();
    const Document document = paginate(fixture.report, data, options);
    // Twenty records at nine a page: 9, 9 and 2.
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(seen.size(), 3);
    // The callback sees a page before the count is known, so it shows 1 of 1; the final document
    // has each page rewritten with 3.
    EXPECT_TRUE(seen[0].endsWith("\"Página 1 de 1\"")) << "the count is not known yet";
    EXPECT_TRUE(only("text", dumpPage(document, 0)).last().endsWith("\"Página 1 de 3\""));
    EXPECT_TRUE(only("text", dumpPage(document, 2)).last().endsWith("\"Página 3 de 3\""));
}

TEST(Paginator, PageNumbersPrintInTheWordingOfTheirVariable) {
    ListReport fixture;
    const std::pair<SystemVariable::Variable, QString> wordings[] = {
        {SystemVariable::Variable::PageNumber, "2"},
        {SystemVariable::Variable::PageNumberOfCount, "Página 2 de 3"},
        {SystemVariable::Variable::PageSlashCount, "2/3"},
    };
    auto* number = static_cast<SystemVariable*>(fixture.report.pageFooter().find("page"));
    for (const auto& [variable, text] : wordings) {
        number->setVariable(variable);
        RowsDataSet data = numbered(20);
        // Page 2 of the three pages that 20 records give, so each wording has a number and a count
        // to show.
        const QStringList texts = only("text", page(2, paginated(fixture.report, data)));
        EXPECT_TRUE(texts.last().endsWith(u'"' + text + u'"')) << texts.last().toStdString();
    }
}

TEST(Paginator, CancelStopsTheRunKeepingTheFinishedPages) {
    ListReport fixture;
    RowsDataSet data = numbered(200);
    std::atomic<bool> cancel = false;
    int lastDone = 0;
    PaginateOptions options;
    options.cancel = &cancel;
    // The flag turns true when the second page (index 1) is reported; the expectations show the
    // document still ends with three pages.
    options.pageFinished = [&](const Document&, int pageIndex) { cancel = pageIndex >= 1; };
    options.progress = [&](int done, int total) {
        EXPECT_EQ(total, 200);
        lastDone = done;
    };
    requireApplication();
    Paginator paginator(fixture.report, data, options);
    const Document document = paginator.run();
    EXPECT_TRUE(paginator.wasCancelled());
    EXPECT_EQ(document.pageCount(), 3);
    EXPECT_EQ(lastDone, 200) << "progress ends at the total even when stopped";
}

TEST(Paginator, WithoutRecordsPrintsOnePageWithTitleAndSummary) {
    ListReport fixture;
    fixture.report.title().setHeight(5000);
    addLabel(fixture.report.title(), "title", 0, 0);
    fixture.report.summary().setHeight(5000);
    addLabel(fixture.report.summary(), "summary", 0, 0);
    RowsDataSet data = numbered(0);
    // With no records, the title and summary print in order below the header, on one page.
    EXPECT_EQ(textTops(paginated(fixture.report, data)),
              (QStringList{"p1 H@0.000", "p1 title@10.000", "p1 summary@15.000",
                           "p1 Página 1 de 1@55.000"}));
}

TEST(Paginator, BandTallerThanAPageIsDividedBetweenTextLinesWithoutBlankPages) {
    ListReport fixture;
    Band& detail = fixture.report.detail();
    detail.setDynamic(true);
    Memo* memo = addText<Memo>(detail, "memo", 40000, 0, 50000, 4000);
    memo->setDataField("M");
    memo->setStretches(true);
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("line %1").arg(i);
    RowsDataSet data({{"N", DataType::Integer}, {"M", DataType::Text}},
                     {{1, lines.join(u'\n')}, {2, "after"}});
    const Document document = paginatedDocument(fixture.report, data);
    QStringList printed;
    for (const auto& page : document.pages) {
        for (const TextRun& run : page->texts) {
            if (run.box.left == 40000) {
                EXPECT_LE(run.box.bottom(), 55000) << "page " << page->number;
                printed << run.text.split(u'\n');
            }
        }
    }
    EXPECT_EQ(printed, lines + QStringList{"after"}) << "every line once, in order";
    const Micrometres lineHeight = document.fonts.at(0).lineHeight;
    // Whole lines per 45 mm body, e.g. 45000 / 3243 = 13. Then 40 lines take ⌈40/13⌉ = 4 pages,
    // and "after" shares the last.
    const int linesPerPage = 45000 / lineHeight;
    EXPECT_EQ(document.pageCount(), (40 + linesPerPage - 1) / linesPerPage)
        << "full pages of lines, the last one shared with the next record";
}

TEST(Paginator, BandTallerThanAPageLeavesNoBlankPageBehind) {
    ListReport fixture;
    Band& detail = fixture.report.detail();
    detail.setDynamic(true);
    Label* giant = addLabel(detail, "giant", 40000, 0, 20000, 80000);
    RowsDataSet data = numbered(3);
    // Only record 2 shows the 80 mm label, taller than the 45 mm body. By the expectations it
    // starts page 2 with its record, and record 3 follows on page 3.
    detail.beforePrint = [&] { giant->setVisible(data.fieldByName("N").asInteger() == 2); };
    EXPECT_EQ(textTops(paginated(fixture.report, data)).filter(QRegularExpression("^p\\d [^HP]")),
              (QStringList{"p1 1@10.000", "p2 2@10.000", "p2 giant@10.000", "p3 3@10.000"}));
}

// The zero-width shape prints nothing. A right-edge line runs down x = 50 + 10 = 60 mm. 0.63 pt
// prints as 0.63 × 25.4 / 72 ≈ 0.222 mm. The 100×50 px image keeps its 2:1 shape in the 40×10 mm
// box: 20×10 mm, centred at left (40 − 20) / 2 = 10 mm.
TEST(Paginator, DumpsShapesLinesAndFittedImages) {
    Report report;
    useSmallPage(report);
    Band& title = report.title();
    title.setHeight(30000);
    Shape* grey = title.add<Shape>("grey");
    grey->setGeometry(0, 0, 50000, 10000);
    grey->setFill(qRgb(0xee, 0xee, 0xee));
    grey->setNoBorder();
    Shape* hidden = title.add<Shape>("zeroWidth");
    hidden->setGeometry(60000, 0, 0, 10000);
    LineElement* right = title.add<LineElement>("right");
    right->setGeometry(50000, 0, 10000, 10000);
    right->setEdge(LineElement::Edge::Right);
    LineElement* top = title.add<LineElement>("top");
    top->setGeometry(0, 12000, 100000, 1000);
    top->setWeightPoints(0.63);
    ImageElement* logo = title.add<ImageElement>("logo");
    logo->setGeometry(0, 15000, 40000, 10000);
    logo->setPicture(QImage(100, 50, QImage::Format_RGB32));
    RowsDataSet data = numbered(0);
    EXPECT_EQ(paginated(report, data),
              (QStringList{"p1 rect 0.000,0.000 50.000x10.000 fill=#eeeeee border=none",
                           "p1 line 60.000,0.000-60.000,10.000 0.265",
                           "p1 line 0.000,12.000-100.000,12.000 0.222",
                           "p1 image 10.000,15.000 20.000x10.000 100x50px"}));
}

} // namespace
} // namespace reportengine::testing

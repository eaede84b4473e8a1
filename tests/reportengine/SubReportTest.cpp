/*
 * Checks how a sub-report placed in a dynamic summary band prints its title, detail and summary
 * bands. It also checks that a label placed relative to the sub-report is pushed down, that the
 * sub-report splits or moves across a page break according to keep-together, and that it gives
 * back its height when hidden. Each test builds a fresh LegendReport, may change the legend, then
 * compares the text positions left after pagination.
 */
#include "reportengine/model/SubReport.h"
#include "SmallReport.h"

#include <gtest/gtest.h>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

// Pages of 45 mm body (header "H" 10 mm, footer 5 mm). The summary holds "Total", then a
// legend sub-report (title, one line per record, the sum of Q) and "obs" placed relative
// to the legend, 5 mm below its design bottom.
struct LegendReport {
    Report report;
    SubReport* legend = nullptr;
    RowsDataSet legendRows{{{"D", DataType::Text}, {"Q", DataType::Integer}},
                           {{"d1", 1}, {"d2", 2}, {"d3", 3}}};

    LegendReport() {
        useSmallPage(report);
        addPageBands(report);
        report.detail().setHeight(5000);
        addField(report.detail(), "N", 10000, 0);
        Band& summary = report.summary();
        summary.setHeight(20000);
        summary.setDynamic(true);
        addLabel(summary, "Total", 0, 0);
        legend = summary.add<SubReport>("legend");
        legend->setGeometry(0, 5000, 100000, 5000);
        legend->setDataSet(&legendRows);
        legend->title().setHeight(5000);
        addLabel(legend->title(), "Legenda", 0, 0);
        legend->detail().setHeight(5000);
        addField(legend->detail(), "D", 0, 0);
        legend->summary().setHeight(5000);
        auto* sum = addText<Calc>(legend->summary(), "sum", 0, 0, 20000);
        sum->setDataField("Q");
        // obs sits 5 mm below the legend's design bottom (5 + 5 = 10 mm), so it follows wherever
        // the legend actually ends: with one record the legend ends at 45 mm and obs prints at 50.
        addLabel(summary, "obs", 0, 15000)->setShiftRelativeTo(legend);
    }

    QStringList tops(int records) {
        QList<QVariantList> rows;
        for (int i = 1; i <= records; ++i)
            rows << QVariantList{i};
        RowsDataSet data({{"N", DataType::Integer}}, rows);
        QStringList result = textTops(paginated(report, data));
        // Header and footer texts are dropped so only the body shows; the pattern takes
        // single-digit page numbers, which is enough for these one- and two-page reports.
        return result.filter(QRegularExpression("^p\\d (?!H@|Página)"));
    }
};

TEST(SubReport, PrintsItsBandsAndMovesWhatIsPlacedBelowIt) {
    LegendReport fixture;
    EXPECT_EQ(fixture.tops(1),
              (QStringList{"p1 1@10.000", "p1 Total@15.000", "p1 Legenda@20.000", "p1 d1@25.000",
                           "p1 d2@30.000", "p1 d3@35.000", "p1 6@40.000", "p1 obs@50.000"}));
}

TEST(SubReport, KeptTogetherMovesToTheNextPageLeavingTheLinesAboveIt) {
    LegendReport fixture;
    fixture.legend->setKeepTogether(true);
    // Five records fill 10 to 35 mm and mid(5) skips them. The legend needs 25 mm from 40 mm but
    // the body ends at 55, so when kept together it starts page 2 at 10 mm.
    EXPECT_EQ(fixture.tops(5).mid(5),
              (QStringList{"p1 Total@35.000", "p2 Legenda@10.000", "p2 d1@15.000", "p2 d2@20.000",
                           "p2 d3@25.000", "p2 6@30.000", "p2 obs@40.000"}));
}

TEST(SubReport, NotKeptTogetherDividesBetweenItsLines) {
    LegendReport fixture;
    // Without keep-together the legend breaks after d2, which ends at 55 mm. obs follows the
    // legend's new bottom at 20 mm and prints at 25.
    EXPECT_EQ(fixture.tops(5).mid(5),
              (QStringList{"p1 Total@35.000", "p1 Legenda@40.000", "p1 d1@45.000", "p1 d2@50.000",
                           "p2 d3@10.000", "p2 6@15.000", "p2 obs@25.000"}));
}

TEST(SubReport, HiddenGivesItsPlaceToWhatIsPlacedBelowIt) {
    LegendReport fixture;
    // Hiding the legend before the summary prints removes its 5 mm of design height, so obs moves
    // from 15 + 15 = 30 mm up to 25.
    fixture.report.summary().beforePrint = [&] { fixture.legend->setVisible(false); };
    EXPECT_EQ(fixture.tops(1), (QStringList{"p1 1@10.000", "p1 Total@15.000", "p1 obs@25.000"}));
}

} // namespace
} // namespace reportengine::testing

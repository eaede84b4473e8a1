/*
 * Checks how bands lay out their elements: stretching memos and the cells that grow with them,
 * word wrapping, elements shifted relative to hidden ones, regions in a dynamic header, and
 * auto-sized labels. Each test builds a report, paginates it over a RowsDataSet and reads the text
 * lines of the dump back through textBoxes or textTops. Positions are compared in millimetres with
 * three decimals, the form the dump prints.
 */
#include "SmallReport.h"
#include "reportengine/model/Memo.h"
#include "reportengine/model/Region.h"
#include "reportengine/model/Shape.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

// Micrometres to the dump's millimetre form, e.g. 4500 → "4.500".
QString mm(Micrometres length) {
    return QString::number(length / 1000.0, 'f', 3);
}

// Numbers of one dumped text line in millimetres, with the quoted text kept as written, where a
// line break appears as the two characters "\n".
struct TextBox {
    double left, top, width, height;
    QString text;
};

// Box and text of each text line of a dump.
std::vector<TextBox> textBoxes(const QStringList& dump) {
    // Captures left, top, width, height and the last quoted string of a line; a line that does not
    // match yields zeros and an empty text.
    static const QRegularExpression pattern(
        QStringLiteral(R"re(text ([\d.-]+),([\d.-]+) ([\d.]+)x([\d.]+) .*"(.*)"$)re"));
    std::vector<TextBox> boxes;
    for (const QString& line : only("text", dump)) {
        const auto match = pattern.match(line);
        boxes.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble(),
                         match.captured(5)});
    }
    return boxes;
}

// A detail line with a framed cell that grows with the line and a memo of the field M
// that wraps within 15 mm and stretches; a label is placed relative to the memo.
struct StretchingReport {
    Report report;
    Memo* memo = nullptr;
    Label* below = nullptr;

    // Page height 200 mm, so both records fit on one page. The detail is dynamic so it can take
    // the memo's growth; the memo sits at 20,0.5 mm, 15×4 mm, and "below" sits just above the
    // memo's bottom edge.
    StretchingReport() {
        useSmallPage(report, 200000);
        Band& detail = report.detail();
        detail.setHeight(5000);
        detail.setDynamic(true);
        Shape* cell = detail.add<Shape>("cell");
        cell->setGeometry(0, 0, 20000, 5000);
        cell->setStretchesWithParent(true);
        memo = addText<Memo>(detail, "memo", 20000, 500, 15000, 4000);
        memo->setDataField("M");
        memo->setStretches(true);
        below = addLabel(detail, "below", 40000, 4500, 20000, 500);
        below->setShiftRelativeTo(memo);
    }
};

TEST(BandLayout, StretchingMemoMakesTheLineAndItsCellsTaller) {
    StretchingReport fixture;
    RowsDataSet data({{"M", DataType::Text}}, {{"aaaa aaaa aaaa aaaa"}, {"aaaa"}});
    const Document document = paginatedDocument(fixture.report, data);
    // The line height comes from the font table that pagination built, so the expectations hold
    // for whichever font gets used.
    const Micrometres line = document.fonts.at(0).lineHeight;
    ASSERT_GT(line, 2000);
    ASSERT_LT(line, 4000) << "one line fits the memo's design height";
    // The memo needs two lines where it was designed 4 mm high, so everything below it and the
    // next record move down by 2·line − 4000; e.g. a line of 3243 µm gives 2486 µm.
    const Micrometres grown = 2 * line - 4000;
    const QStringList expected{
        "p1 rect 0.000,0.000 20.000x" + mm(5000 + grown) + " fill=#ffffff border=#000000/0.265",
        "p1 text 20.000,0.500 15.000x" + mm(2 * line) + " 8pt left \"aaaa aaaa\\naaaa aaaa\"",
        "p1 text 40.000," + mm(4500 + grown) + " 20.000x0.500 8pt left \"below\"",
        "p1 rect 0.000," + mm(5000 + grown) + " 20.000x5.000 fill=#ffffff border=#000000/0.265",
        "p1 text 20.000," + mm(5500 + grown) + " 15.000x4.000 8pt left \"aaaa\"",
        "p1 text 40.000," + mm(9500 + grown) + " 20.000x0.500 8pt left \"below\""};
    EXPECT_EQ(dumpDocument(document), expected);
}

TEST(BandLayout, MemoKeepsEmptyLinesAndBreaksLongWordsAnywhere) {
    struct Case {
        const char* name;
        WordWrap wrap;
        QString text;
        int lines;
    };
    const Case cases[] = {
        {"empty lines kept", WordWrap::AtWords, "a\n\n  b", 3},
        {"words", WordWrap::AtWords, "aaaa aaaa aaaa", 2},
        {"long word", WordWrap::AtWords, "aaaaaaaaaaaaaaaaaaaa", 3},
        {"any character", WordWrap::AtAnyCharacter, "aaaa aaaa aaaa", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StretchingReport fixture;
        fixture.memo->setWordWrap(c.wrap);
        RowsDataSet data({{"M", DataType::Text}}, {{c.text}});
        const auto boxes = textBoxes(paginated(fixture.report, data));
        ASSERT_EQ(boxes.size(), 2u);
        const QStringList lines = boxes[0].text.split(QStringLiteral("\\n"));
        EXPECT_EQ(lines.size(), c.lines);
        // Where breaking may happen inside a word no character is dropped; at word breaks, spaces
        // at a break may go, so only the words are compared.
        if (c.wrap == WordWrap::AtAnyCharacter || c.name == QStringLiteral("long word"))
            EXPECT_EQ(lines.join(QString()), c.text) << "broken without losing a character";
        else
            EXPECT_EQ(lines.join(u'\n').simplified(), c.text.simplified());
    }
}

TEST(BandLayout, ElementPlacedRelativeToAHiddenOneMovesUpByItsHeight) {
    StretchingReport fixture;
    fixture.memo->setVisible(false);
    RowsDataSet data({{"M", DataType::Text}}, {{"aaaa aaaa aaaa aaaa"}});
    const auto boxes = textBoxes(paginated(fixture.report, data));
    ASSERT_EQ(boxes.size(), 1u);
    // With the memo hidden, "below" (designed at 4.5 mm) moves up by the memo's 4 mm height and
    // lands at 0.5 mm.
    EXPECT_DOUBLE_EQ(boxes[0].top, 0.5);
}

// A page header of dynamic height: a label at the top and a region below it holding
// one label; the detail prints right under whatever the header took.
TEST(BandLayout, RegionsHideAndMoveTheirElementsAsOne) {
    struct Case {
        const char* name;
        bool visible;
        Micrometres regionTop;
        QStringList texts;
    };
    const Case cases[] = {
        {"as designed", true, 5000, {"top@0.000", "in@6.000", "detail@15.000"}},
        {"hidden", false, 5000, {"top@0.000", "detail@4.000"}},
        {"moved up", true, 0, {"top@0.000", "in@1.000", "detail@10.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        useSmallPage(report, 200000);
        Band& header = report.pageHeader();
        header.setHeight(16000);
        header.setDynamic(true);
        addLabel(header, "top", 0, 0);
        Region* region = header.add<Region>("region");
        region->setGeometry(0, 5000, 100000, 10000);
        region->add(addLabel(header, "in", 2000, 6000));
        region->setVisible(c.visible);
        region->setTop(c.regionTop);
        report.detail().setHeight(5000);
        addLabel(report.detail(), "detail", 0, 0);
        RowsDataSet data({{"X", DataType::Integer}}, {{1}});
        QStringList texts;
        for (const TextBox& box : textBoxes(paginated(report, data)))
            texts << box.text + u'@' + QString::number(box.top, 'f', 3);
        EXPECT_EQ(texts, c.texts);
    }
}

// Three auto-sized labels designed 5 mm wide at left 40 mm grow to fit their text; a fourth,
// without auto size, is the control.
TEST(BandLayout, AutoSizedTextsGrowAwayFromTheirAlignedEdge) {
    Report report;
    useSmallPage(report);
    report.title().setHeight(20000);
    struct Case {
        HAlign align;
        Micrometres top;
    };
    for (const Case c :
         {Case{HAlign::Left, 0}, Case{HAlign::Right, 5000}, Case{HAlign::Center, 10000}}) {
        Label* label = addLabel(report.title(), "Mapeamento Expedição", 40000, c.top, 5000);
        label->setAlignment(c.align);
        label->setAutoSize(true);
    }
    Label* clipped = addLabel(report.title(), "Mapeamento Expedição", 40000, 15000, 5000);
    clipped->setAlignment(HAlign::Right);
    RowsDataSet data({{"X", DataType::Integer}}, {});
    const auto boxes = textBoxes(paginated(report, data));
    ASSERT_EQ(boxes.size(), 4u);
    const double width = boxes[0].width;
    EXPECT_GT(width, 20.0);
    EXPECT_LT(width, 40.0);
    EXPECT_DOUBLE_EQ(boxes[0].left, 40.0) << "left-aligned keeps its Left";
    EXPECT_DOUBLE_EQ(boxes[1].width, width);
    // A right-aligned box keeps its right edge at 40 + 5 = 45 mm; a centred one keeps its centre
    // at 42.5 mm. The tolerance allows for rounding to whole micrometres.
    EXPECT_NEAR(boxes[1].left + boxes[1].width, 45.0, 0.0015) << "right-aligned keeps its right";
    EXPECT_NEAR(boxes[2].left + boxes[2].width / 2, 42.5, 0.0015) << "centred keeps its centre";
    EXPECT_DOUBLE_EQ(boxes[3].width, 5.0) << "without auto size the text is clipped to its box";
    // Only the three auto-sized texts carry the " auto " mark in the dump.
    EXPECT_TRUE(only("text", paginated(report, data)).filter(" auto ").size() == 3);
}

} // namespace
} // namespace reportengine::testing

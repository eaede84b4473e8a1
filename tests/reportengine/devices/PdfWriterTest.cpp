/*
 * Tests writePdf, the engine's own PDF writer, by building one page for each case with the three
 * report fonts and writing it. Each file is checked by qpdf and Poppler's tools through
 * pdfProblems, by its cross-reference offsets, by its texts, by its fonts being embedded subsets
 * of the expected families and by its count of pictures. The same document written by Qt's PDF
 * writer is then drawn at 100 dpi beside it, and the two pages may differ only where anti-aliasing
 * explains it. Two more tests check the title and page size, and the progress callback over a
 * chosen page range.
 */
#include "reportengine/output/PdfWriter.h"
#include "HandMadeDocument.h"
#include "OutputFolderTest.h"
#include "PageComparison.h"
#include "PdfStructure.h"
#include "PopplerTools.h"

#include <QFile>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

using testing::addFont;
using testing::addPage;

// Draws a 120 × 40 picture with a red ellipse; see-through gives an alpha channel and a
// transparent background, otherwise the background is opaque white.
QImage logo(bool seeThrough) {
    QImage picture(120, 40, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(seeThrough ? Qt::transparent : Qt::white);
    QPainter painter(&picture);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(5, 5, 50, 30);
    return picture;
}

// One page of each thing a report page holds. Font 2 is an OpenType font of CFF outlines.
Document pageWith(const std::function<void(testing::PageBuilder&, const Document&)>& fill) {
    Document document;
    // Fonts are numbered in the order they are added: 0 at 8 points, 1 at 14 with the true flag,
    // which the cases expect as LiberationSans-Bold, and 2 the Nimbus Sans one.
    addFont(document, 8);
    addFont(document, 14, true);
    addFont(document, 10, false, QStringLiteral("Nimbus Sans"));
    testing::PageBuilder page = addPage(document);
    fill(page, document);
    return document;
}

struct Case {
    const char* name;
    std::function<void(testing::PageBuilder&, const Document&)> fill;
    QStringList texts;     // as pdftotext reads them
    QStringList fontNames; // the families embedded, each as a subset
    int images;            // pdfimages -list: the pictures, none made of shapes or texts
};

const Case cases[] = {
    {"texts in two fonts",
     [](testing::PageBuilder& page, const Document&) {
         page.text({10000, 10000, 100000, 6000}, QStringLiteral("Mapeamento Expedição Quartos"), 1)
             .text({10000, 20000, 60000, 4000}, QStringLiteral("Peso (kg) 1.234,567"), 0,
                   HAlign::Right);
     },
     {"Mapeamento Expedição Quartos", "Peso (kg) 1.234,567"},
     {"LiberationSans-Bold", "LiberationSans"},
     0},
    // The report's fonts lack Japanese letters; Qt shapes them with a font that has them,
    // which goes into the file as a font of its own: Noto Sans CJK, a CIDFont of CFF outlines.
    {"letters the report's fonts lack",
     [](testing::PageBuilder& page, const Document&) {
         page.text({10000, 10000, 150000, 4000}, QStringLiteral("cjk 日本語 fim"), 0);
     },
     {"cjk 日本語 fim"},
     {"LiberationSans", "NotoSansCJKJP"},
     0},
    {"a font of CFF outlines",
     [](testing::PageBuilder& page, const Document&) {
         page.text({10000, 10000, 150000, 5000}, QStringLiteral("Peso líquido 1.234,567 kg"), 2);
     },
     {"Peso líquido 1.234,567 kg"},
     {"NimbusSans"},
     0},
    {"lines, fills and a clipped text",
     [](testing::PageBuilder& page, const Document&) {
         // The last text's box is only 8000 wide, so the case expects just its first word.
         page.rect({10000, 10000, 50000, 8000}, qRgb(0xee, 0xee, 0xee), qRgb(0, 0, 0), 100)
             .line({10000, 30000}, {190000, 30000})
             .text({10000, 40000, 8000, 4000}, QStringLiteral("Conforme Para"), 0);
     },
     {"Conforme"},
     {"LiberationSans"},
     0},
    {"a logo, opaque and see-through",
     [](testing::PageBuilder& page, const Document&) {
         page.image({10000, 10000, 48000, 16000}, logo(false))
             .image({70000, 10000, 48000, 16000}, logo(true))
             .text({10000, 30000, 60000, 4000}, QStringLiteral("R14"), 1);
     },
     {"R14"},
     {"LiberationSans-Bold"},
     3}, // the see-through one brings its transparency as a picture of its own
};

class PdfWriter : public testing::OutputFolderTest {};

TEST_F(PdfWriter, WritesCleanFilesReadAsPrinted) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Document document = pageWith(c.fill);
        const QString pdf = path(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
        // An empty range chooses every page.
        ASSERT_EQ(writePdf(pdf, document, chosenPages(document, {})), OutputResult::Done);

        EXPECT_EQ(testing::pdfProblems(pdf), QString());
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(testing::crossReferencesMatch(file.readAll()));
        const QString text = testing::pdfPageText(pdf, 1);
        for (const QString& expected : c.texts)
            EXPECT_TRUE(text.contains(expected)) << text.toStdString();

        QStringList families;
        for (const testing::PdfFont& font : testing::pdfFonts(pdf)) {
            EXPECT_TRUE(font.embedded) << font.name.toStdString();
            EXPECT_TRUE(font.subset) << font.name.toStdString();
            // mid(7) drops the six-letter subset tag and its plus sign, so "ABCDEF+LiberationSans"
            // gives "LiberationSans".
            families << font.name.mid(7);
        }
        // Both lists are sorted, so the order in which pdffonts lists the fonts does not matter.
        families.sort();
        QStringList expectedFamilies = c.fontNames;
        expectedFamilies.sort();
        EXPECT_EQ(families, expectedFamilies);

        // pdfimages -list prints two heading lines and then one line per picture.
        const QStringList images =
            testing::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                .split(u'\n', Qt::SkipEmptyParts)
                .mid(2);
        EXPECT_EQ(images.size(), c.images) << images.join(u'\n').toStdString();

        const QString byQt = path(QString::fromUtf8(c.name) + QStringLiteral(" (Qt).pdf"));
        testing::writeQtPdf(document, byQt);
        // Both pages are drawn at the same resolution so their sizes match, since pictures of
        // different sizes would differ in every pixel.
        EXPECT_EQ(testing::pixelsBeyondAntiAliasing(testing::renderedPdfPage(pdf, 1, 100),
                                                    testing::renderedPdfPage(byQt, 1, 100)),
                  0);
    }
}

TEST_F(PdfWriter, IsA4WithTheDocumentsNameAsTitle) {
    Document document = testing::numberedDocument(2);
    document.name = QStringLiteral("Mapa de expedição");
    const QString pdf = path(QStringLiteral("a4.pdf"));
    ASSERT_EQ(writePdf(pdf, document, chosenPages(document, {})), OutputResult::Done);
    EXPECT_EQ(testing::pdfInfo(pdf, QStringLiteral("Title")), document.name);
    EXPECT_TRUE(
        testing::pdfInfo(pdf, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    // numberedDocument(2) with an empty range must give both pages.
    EXPECT_EQ(testing::pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
}

// Each page's progress is told once it is written; answering false stops there.
TEST_F(PdfWriter, TellsEachPageAndStopsWhenAsked) {
    const Document document = testing::numberedDocument(4);
    std::vector<std::pair<int, int>> told;
    const QString pdf = path(QStringLiteral("stopped.pdf"));
    // "2-4" chooses three pages, so total is 3 and done counts the pages written; answering false
    // at done 2 stops after document page 3.
    EXPECT_EQ(writePdf(pdf, document, chosenPages(document, QPageRanges::fromString("2-4")),
                       [&](int done, int total) {
                           told.emplace_back(done, total);
                           return done < 2;
                       }),
              OutputResult::Cancelled);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
}

} // namespace
} // namespace reportengine

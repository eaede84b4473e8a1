#include "HandMadeDocument.h"
#include "OutputFolderTest.h"
#include "PdfStructure.h"
#include "PopplerTools.h"
#include "TestApplication.h"
#include "reportengine/output/PdfDevice.h"
#include "reportengine/output/PrintDialog.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

using testing::addFont;
using testing::addPage;
using testing::pdfFonts;
using testing::pdfInfo;
using testing::pdfPageText;

// Three pages in a regular and a bold font, the second with a photograph-like picture (a
// logo as companies have them).
Document reportDocument() {
    Document document;
    const std::uint16_t regular = addFont(document, 10);
    const std::uint16_t bold = addFont(document, 12, true);
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 300, y * 255 / 200, (x * y) % 256));
    }
    for (int number = 1; number <= 3; ++number) {
        testing::PageBuilder page = addPage(document);
        page.text({20000, 20000, 150000, 6000}, QStringLiteral("Mapeamento Expedição Quartos"),
                  bold)
            .text({100000, 280000, 90000, 5000}, QStringLiteral("Página %1 de 3").arg(number),
                  regular, HAlign::Right);
        if (number == 2)
            page.image({20000, 40000, 60000, 40000}, picture);
    }
    return document;
}

// What a PDF written by the engine must be, whichever way it was asked for: the fonts
// embedded as subsets and named so, the document's name as its title, a cross-reference
// table that points at every object.
void expectWrittenAsReported(const QString& pdf) {
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Report"));
    const QList<testing::PdfFont> fonts = pdfFonts(pdf);
    ASSERT_EQ(fonts.size(), 2);
    for (const testing::PdfFont& font : fonts) {
        SCOPED_TRACE(font.name.toStdString());
        EXPECT_TRUE(font.embedded);
        EXPECT_TRUE(font.subset);
        EXPECT_TRUE(font.name.contains(QStringLiteral("+LiberationSans")));
    }
    EXPECT_NE(fonts[0].name.left(7), fonts[1].name.left(7)) << "each subset its own tag";
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(testing::crossReferencesMatch(file.readAll()));
}

class PrintToPdf : public testing::OutputFolderTest {};

// The print dialog's "print to file" leaves a PDF printer with a file name and the pages
// chosen; the preview then prints as printChosen does.
TEST_F(PrintToPdf, ThePrintDialogsFileIsAReportPdf) {
    struct Case {
        const char* name;
        QPrinter::PrintRange range;
        QStringList pages; // "Página N de 3" of each page written, in order
    };
    const Case cases[] = {
        {"all", QPrinter::AllPages, {"1", "2", "3"}},
        {"current", QPrinter::CurrentPage, {"2"}},
    };
    const Document document = reportDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = path(QStringLiteral("%1.pdf").arg(c.name));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPrintRange(c.range);

        ASSERT_EQ(printChosen(printer, document, 2).result, OutputResult::Done);
        expectWrittenAsReported(pdf);
        ASSERT_EQ(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), c.pages.size());
        for (int page = 1; page <= c.pages.size(); ++page) {
            const QString text = pdfPageText(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 3").arg(c.pages[page - 1])))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Mapeamento Expedição Quartos")));
        }
        // The picture goes out compressed as Qt's writer compressed it: JPEG for a photograph.
        const QString images = testing::runTool(QStringLiteral("pdfimages"), {"-list", pdf});
        EXPECT_TRUE(images.contains(QStringLiteral(" jpeg "))) << images.toStdString();
    }
}

TEST_F(PrintToPdf, ThePdfDevicesFileIsAReportPdf) {
    const QString pdf = path(QStringLiteral("device.pdf"));
    ASSERT_EQ(PdfDevice(pdf).draw(reportDocument()), OutputResult::Done);
    expectWrittenAsReported(pdf);
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
}

} // namespace
} // namespace reportengine

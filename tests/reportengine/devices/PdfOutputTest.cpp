/*
 * Tests the two ways the engine puts a report into a PDF: PdfDevice drawing a Document straight to
 * a file, and print() sending it to a QPrinter set to the PDF format. Each test writes into the
 * folder that OutputFolderTest's path() names. It then reads the result back through the Poppler
 * helpers, which run pdfinfo, pdftotext and pdffonts on the file. Between them the tests check
 * each page's texts, the title, the A4 size and the embedded fonts, the stored line breaks,
 * stopping through the progress callback and the chosen page ranges. They also check that a failed
 * or stopped output leaves either no file or the earlier file untouched.
 */
#include "HandMadeDocument.h"
#include "OutputFolderTest.h"
#include "PopplerTools.h"
#include "TestApplication.h"
#include "reportengine/output/PdfDevice.h"
#include "reportengine/output/PrintDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace reportengine {
namespace {

using testing::addFont;
using testing::addPage;
using testing::numberedDocument;
using testing::pdfInfo;
using testing::pdfPageText;

class PdfOutput : public testing::OutputFolderTest {};

TEST_F(PdfOutput, EveryPageHoldsItsOwnTexts) {
    const QString pdf = path(QStringLiteral("numbered.pdf"));
    // ASSERT rather than EXPECT: every check below reads the file, so a failed draw ends the test
    // here.
    ASSERT_EQ(PdfDevice(pdf).draw(numberedDocument(3)), OutputResult::Done);

    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Linha %1").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de 3").arg(page)));
        // Each page must hold its own "Linha" line and none of the other two pages' lines, so a
        // text cannot spill from one page onto another.
        for (int other = 1; other <= 3; ++other) {
            if (other != page) {
                EXPECT_FALSE(text.contains(QStringLiteral("Linha %1").arg(other)));
            }
        }
    }
}

TEST_F(PdfOutput, IsAnA4DocumentNamedReportWithEmbeddedFonts) {
    const QString pdf = path(QStringLiteral("a4.pdf"));
    ASSERT_EQ(PdfDevice(pdf).draw(numberedDocument(1)), OutputResult::Done);

    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Report"));
    EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")))
        << pdfInfo(pdf, QStringLiteral("Page size")).toStdString();

    // pdffonts: name, type, encoding, then "yes" in the embedded column for every font.
    const QStringList fonts =
        testing::runTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // Without this check, an empty list would pass the loop below without checking anything.
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        EXPECT_TRUE(font.contains(QStringLiteral("LiberationSans"))) << font.toStdString();
        // The spaces around "yes" match a whole column value, so a font name that happens to hold
        // those letters cannot satisfy the check.
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
    }
}

// The lines are broken once, when measured; the PDF keeps them even when a line would fit
// beside the next one, and never breaks a line that is wider than its box.
TEST_F(PdfOutput, KeepsTheStoredLineBreaks) {
    // The first text breaks at its own newline inside a box wide enough for both words; the second
    // is a single line in a box only 15000 wide.
    Document document;
    const std::uint16_t font = addFont(document, 9);
    addPage(document)
        .text({20000, 20000, 150000, 12000}, QStringLiteral("Horário da\nExpedição"), font,
              HAlign::Center)
        .text({20000, 60000, 15000, 5000}, QStringLiteral("Conforme Para Habilitação"), font,
              HAlign::Left, false);
    const QString pdf = path(QStringLiteral("lines.pdf"));
    ASSERT_EQ(PdfDevice(pdf).draw(document), OutputResult::Done);

    // pdftotext runs here with -layout, which pads lines with spaces, so blank lines are dropped
    // and the rest trimmed before the comparison.
    const QStringList lines = pdfPageText(pdf, 1).split(u'\n', Qt::SkipEmptyParts);
    QStringList trimmed;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            trimmed << line.trimmed();
    }
    EXPECT_EQ(trimmed, (QStringList{QStringLiteral("Horário da"), QStringLiteral("Expedição"),
                                    QStringLiteral("Conforme Para Habilitação")}));
}

TEST_F(PdfOutput, CancelStopsAndLeavesNoFile) {
    const QString pdf = path(QStringLiteral("cancelled.pdf"));
    std::vector<std::pair<int, int>> calls;
    // Returning done < 2 answers true after page 1 and false after page 2, so only two of the 5
    // pages are drawn and the callback is called exactly twice.
    const auto progress = [&](int done, int total) {
        calls.emplace_back(done, total);
        return done < 2;
    };
    EXPECT_EQ(PdfDevice(pdf).draw(numberedDocument(5), progress), OutputResult::Cancelled);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}}));
    // A cancelled draw must leave nothing at the path.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PdfOutput, UnwritableFileFails) {
    // The folder is never created, so the file cannot be opened for writing.
    const QString pdf = path(QStringLiteral("missing-folder/report.pdf"));
    EXPECT_EQ(PdfDevice(pdf).draw(numberedDocument(1)), OutputResult::Failed);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PdfOutput, PrinterPrintsTheChosenPagesOnly) {
    struct Case {
        const char* name;
        QPrinter::PrintRange range;
        QString pages;
        QStringList expected; // "Página N" of each printed page, in order
    };
    const std::vector<Case> cases = {
        {"all", QPrinter::AllPages, QString(), {"1", "2", "3", "4"}},
        {"range", QPrinter::PageRange, QStringLiteral("2-3"), {"2", "3"}},
        {"list", QPrinter::PageRange, QStringLiteral("1,4"), {"1", "4"}},
    };
    const Document document = numberedDocument(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = path(QStringLiteral("printed-%1.pdf").arg(c.name));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPrintRange(c.range);
        // Only the range cases set pages: "2-3" picks pages 2 and 3, and "1,4" picks pages 1 and
        // 4.
        if (!c.pages.isEmpty())
            printer.setPageRanges(QPageRanges::fromString(c.pages));

        ASSERT_EQ(print(printer, document).result, OutputResult::Done);
        EXPECT_EQ(printer.docName(), QStringLiteral("Report"));
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), c.expected.size());
        // Printed page k must carry the footer of document page expected[k-1], with the total
        // still 4: in the list case, printed page 2 reads "Página 4 de 4".
        for (int page = 1; page <= c.expected.size(); ++page) {
            EXPECT_TRUE(pdfPageText(pdf, page).contains(
                QStringLiteral("Página %1 de 4").arg(c.expected[page - 1])))
                << "printed page " << page;
        }
    }
}

// A PDF printer as the print dialog leaves it when the user prints to that file.
PrintOutcome printToFile(const QString& file, const OutputProgress& progress = {}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return print(printer, numberedDocument(3), progress);
}

// A missing or unreadable file gives an empty array, which never equals the earlier contents.
QByteArray contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Nothing half-written: a file that cannot be written is refused with the reason and what to
// change, a stopped print leaves the earlier file as it was, and only a whole PDF replaces it.
TEST_F(PdfOutput, PrintingToAFileIsWholeOrNothingAndSaysWhy) {
    const QString earlier = path(QStringLiteral("anterior.pdf"));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("o mapa de ontem");
    file.close();
    const QString folder = path(QStringLiteral("pasta"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = path(QStringLiteral("canal.pdf"));
    // mkfifo returns 0 on success and makes a named pipe with owner read and write; it exists at
    // the path but is not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    const struct {
        const char* name;
        QString file;
        QString why;
    } refused[] = {
        {"a folder that does not exist", path(QStringLiteral("nenhuma/mapa.pdf")),
         QStringLiteral("não existe; crie-a ou escolha outra pasta")},
        {"a folder", folder, QStringLiteral("é uma pasta")},
        {"a pipe", pipe, QStringLiteral("não é um arquivo comum")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Each target is refused with Failed and a message that starts with the shared prefix and
        // names that case's reason.
        const PrintOutcome printed = printToFile(c.file);
        EXPECT_EQ(printed.result, OutputResult::Failed);
        EXPECT_TRUE(printed.failure.startsWith(QStringLiteral("Não foi possível gravar o arquivo")))
            << printed.failure.toStdString();
        EXPECT_TRUE(printed.failure.contains(c.why)) << printed.failure.toStdString();
    }
    // The refusal must not have replaced the pipe with a regular file.
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is left a pipe";

    // This print stops after page 2 of 3, and the earlier file must keep its exact bytes.
    const PrintOutcome stopped = printToFile(earlier, [](int done, int) { return done < 2; });
    EXPECT_EQ(stopped.result, OutputResult::Cancelled);
    EXPECT_EQ(contents(earlier), QByteArray("o mapa de ontem"));

    ASSERT_EQ(printToFile(earlier).result, OutputResult::Done);
    EXPECT_EQ(pdfInfo(earlier, QStringLiteral("Pages")), QStringLiteral("3"));
    // QDir::Files lists no folders and, without QDir::System, not the pipe either, so a count of 1
    // is the replaced PDF alone: no temporary file from the stopped or the finished print remains.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files).size(), 1) << "no file left beside it";
}

// Qt leaves a printer in the PDF format without a file when the computer has no printer.
TEST_F(PdfOutput, NoPrinterIsSaidWithWhatToDo) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const PrintOutcome printed = print(printer, numberedDocument(1));
    EXPECT_EQ(printed.result, OutputResult::Failed);
    // The message is compared whole, so any change to its wording must be made here too.
    EXPECT_EQ(printed.failure,
              QStringLiteral("Nenhuma impressora está disponível neste computador. Instale ou "
                             "ligue uma impressora, ou escolha imprimir em arquivo (PDF) e "
                             "informe o nome do arquivo."));
}

} // namespace
} // namespace reportengine

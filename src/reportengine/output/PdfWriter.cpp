/*
 * Builds a PDF with the engine's own writer. Object numbers for the catalog, page tree and
 * information dictionary are reserved first, so every page can name its parent before the tree is
 * written. Each chosen page is drawn into operators, compressed in the background by
 * PageCompressor, and written in order as a content stream plus a page object, all sharing one
 * resources object. Only after the last page does PdfResources write the fonts, followed by the
 * tree, the catalog, the information dictionary and the file's end.
 */
#include "PdfWriter.h"

#include "Deflater.h"
#include "PageCompressor.h"
#include "PdfFile.h"
#include "PdfPageContent.h"
#include "PdfResources.h"

#include <QByteArray>

namespace reportengine {

namespace {

// Page streams are mostly repeated operators: the fastest compression already shrinks them
// several times, the default one spends three times as long for a few per cent less.
constexpr int CompressionLevel = 1;
constexpr double PointsPerMicrometre = 72 / 25400.0;

// A text string of the document's information, readable in any language.
QByteArray textString(const QString& text) {
    // UTF-16 code units in hex behind the byte-order mark: "Ab" becomes <FEFF00410062>, and a
    // character outside the BMP comes out as its two surrogate units.
    QByteArray hex = "<FEFF";
    for (const QChar letter : text)
        hex += QByteArray::number(letter.unicode(), 16).rightJustified(4, '0');
    return hex + '>';
}

QByteArray points(Micrometres length) {
    return QByteArray::number(length * PointsPerMicrometre, 'f', 3);
}

} // namespace

// Empty ranges keep every page; otherwise a page is kept when its own number is in the ranges.
std::vector<const Page*> chosenPages(const Document& document, const QPageRanges& ranges) {
    std::vector<const Page*> chosen;
    for (const auto& page : document.pages) {
        if (ranges.isEmpty() || ranges.contains(page->number))
            chosen.push_back(page.get());
    }
    return chosen;
}

OutputResult writePdf(const QString& path, const Document& document,
                      const std::vector<const Page*>& pages, const OutputProgress& progress) {
    pdf::PdfFile file(path);
    if (!file.ok())
        return OutputResult::Failed;
    pdf::Deflater deflater(CompressionLevel);
    pdf::PdfResources resources(file, deflater);
    pdf::PdfPageContent content(document, resources);
    const int catalog = file.reserve();
    const int pageTree = file.reserve();
    const int info = file.reserve();
    const QByteArray pageHead = "<</Type/Page/Parent " + QByteArray::number(pageTree) +
                                " 0 R/MediaBox[0 0 " + points(document.pageWidth) + ' ' +
                                points(document.pageHeight) + "]/Resources " +
                                QByteArray::number(resources.object()) + " 0 R/Contents ";
    QByteArray kids;
    const auto writePage = [&](const QByteArray& compressed) {
        // An empty compressed stream is taken as a failure.
        if (compressed.isEmpty())
            return false;
        // The content stream is written before the page object that refers to it.
        const int contents = file.reserve();
        file.writeStream(contents, "/Filter/FlateDecode", compressed);
        const int page = file.reserve();
        file.writeObject(page, pageHead + QByteArray::number(contents) + " 0 R>>");
        kids += QByteArray::number(page) + " 0 R ";
        return file.ok();
    };
    // Pages are compressed while the next ones are drawn, and go out in order as they are
    // done; the drawing waits only when it has run far ahead.
    constexpr std::size_t PagesAhead = 16;
    pdf::PageCompressor compressor(CompressionLevel);
    const int total = int(pages.size());
    int written = 0;
    const auto writeNext = [&] {
        if (!writePage(compressor.take()))
            return OutputResult::Failed;
        ++written;
        // The progress callback may answer false to cancel, which ends the writing with Cancelled.
        return progress && !progress(written, total) ? OutputResult::Cancelled : OutputResult::Done;
    };
    for (const Page* page : pages) {
        compressor.start(content.draw(*page));
        // Writes finished pages while the oldest one is done, and waits on the oldest once 16 are
        // pending.
        while (compressor.inFlight() >= PagesAhead || compressor.oldestDone()) {
            if (const OutputResult result = writeNext(); result != OutputResult::Done)
                return result;
        }
    }
    // Writes out the pages still being compressed after the last one has been drawn.
    while (written < total) {
        if (const OutputResult result = writeNext(); result != OutputResult::Done)
            return result;
    }
    // Fonts are written only now because they are cut down to the glyphs that every page used.
    resources.finish();
    // Drops the trailing space after the last "N 0 R".
    kids.chop(1);
    file.writeObject(pageTree,
                     "<</Type/Pages/Kids[" + kids + "]/Count " + QByteArray::number(total) + ">>");
    file.writeObject(catalog, "<</Type/Catalog/Pages " + QByteArray::number(pageTree) + " 0 R>>");
    file.writeObject(info, "<</Title" + textString(document.name) + "/Creator" +
                               textString(QStringLiteral("R14 report engine")) + ">>");
    return file.finish(catalog, info) ? OutputResult::Done : OutputResult::Failed;
}

} // namespace reportengine

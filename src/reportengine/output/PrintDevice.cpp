#include "PrintDevice.h"

#include "PdfSubsetNames.h"

#include <QPrinter>

namespace reportengine {

OutputResult print(QPrinter& printer, const Document& document, const OutputProgress& progress) {
    printer.setDocName(document.name);
    printer.setFullPage(true);
    setPaper(printer, document);
    const QPageRanges pages =
        printer.printRange() == QPrinter::AllPages ? QPageRanges() : printer.pageRanges();
    const OutputResult result = paintPages(printer, document, pages, progress);
    // The printer has closed its file when its painter ended.
    if (result == OutputResult::Done && printer.outputFormat() == QPrinter::PdfFormat &&
        !printer.outputFileName().isEmpty())
        nameSubsetFonts(printer.outputFileName());
    return result;
}

} // namespace reportengine

#include "PrintDevice.h"

#include <QPrinter>

namespace reportengine {

OutputResult print(QPrinter& printer, const Document& document, const OutputProgress& progress) {
    printer.setDocName(document.name);
    printer.setFullPage(true);
    setPaper(printer, document);
    const QPageRanges pages =
        printer.printRange() == QPrinter::AllPages ? QPageRanges() : printer.pageRanges();
    return paintPages(printer, document, pages, progress);
}

} // namespace reportengine

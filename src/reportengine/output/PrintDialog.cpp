/*
 * choosePrinter and printChosen are used in this order. The dialog fills the printer in; a choice
 * of the current page is then turned into a one-page range before the printer goes to print.
 */
#include "PrintDialog.h"

#include "PrintDevice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace reportengine {

bool choosePrinter(QWidget* parent, QPrinter& printer, const Document& document) {
    printer.setDocName(document.name);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    // qMax keeps the dialog's range valid for a document without pages: 0 pages gives 1..1.
    dialog.setMinMax(1, qMax(1, document.pageCount()));
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome printChosen(QPrinter& printer, const Document& document, int currentPage,
                         const OutputProgress& progress) {
    // chosenRanges treats any choice other than AllPages as the printer's page ranges, so the page
    // on screen is made that one range.
    if (printer.printRange() == QPrinter::CurrentPage) {
        QPageRanges onScreen;
        onScreen.addPage(currentPage);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(onScreen);
    }
    return print(printer, document, progress);
}

} // namespace reportengine

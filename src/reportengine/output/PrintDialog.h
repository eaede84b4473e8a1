#pragma once

#include "PrintDevice.h"

class QPrinter;
class QWidget;

namespace reportengine {

// Lets the user pick the printer, the copies and the pages (all, a range or the page on
// screen) into `printer`; false when the user closes the dialog.
bool choosePrinter(QWidget* parent, QPrinter& printer, const Document& document);

// Prints as the print dialog left the printer set: to the printer or to a PDF file, with
// the copies and pages chosen, the page on screen when that was the choice.
PrintOutcome printChosen(QPrinter& printer, const Document& document, int currentPage,
                         const OutputProgress& progress = {});

} // namespace reportengine

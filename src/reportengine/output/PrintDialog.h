#pragma once

#include "PagedOutput.h"

class QPrinter;
class QWidget;

namespace reportengine {

// Lets the user pick the printer, the copies and the pages (all, a range or the page on
// screen), then prints. Answers Cancelled when the user closes the dialog.
OutputResult printWithDialog(QWidget* parent, const Document& document, int currentPage,
                             const OutputProgress& progress = {});

// Prints as the print dialog left the printer set: to the printer or to a PDF file, with
// the copies and pages chosen, the page on screen when that was the choice.
OutputResult printChosen(QPrinter& printer, const Document& document, int currentPage,
                         const OutputProgress& progress = {});

} // namespace reportengine

#pragma once

namespace reportengine {
struct PrintOutcome;
}

class QWidget;

namespace forms {

// A computer without any printer can only write the report to a PDF file, the print
// dialog's only choice then: the user is told so before anything is made for the printer.
void noticeWhenNoPrinter(QWidget* window);

// A print that failed is told in the error box with its reason; one the user cancelled
// says nothing.
void tellPrintFailure(QWidget* window, const reportengine::PrintOutcome& printed);

} // namespace forms

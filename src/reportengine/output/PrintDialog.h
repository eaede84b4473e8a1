#pragma once

#include "PagedOutput.h"

class QWidget;

namespace reportengine {

// Lets the user pick the printer, the copies and the pages (all, a range or the page on
// screen), then prints. Answers Cancelled when the user closes the dialog.
OutputResult printWithDialog(QWidget* parent, const Document& document, int currentPage,
                             const OutputProgress& progress = {});

} // namespace reportengine

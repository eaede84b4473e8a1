#pragma once

#include "PagedOutput.h"

class QPrinter;

namespace reportengine {

// Sends a document to a printer already chosen and set up (by the print dialog, or a
// PDF-file printer), honouring the page ranges set on it. The job is named after the
// document.
OutputResult print(QPrinter& printer, const Document& document,
                   const OutputProgress& progress = {});

} // namespace reportengine

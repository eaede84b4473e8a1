#pragma once

#include "PagedOutput.h"

class QPrinter;

namespace reportengine {

// Sends a document to a printer already chosen and set up (by the print dialog, or a
// PDF-file printer), honouring the page ranges set on it. The job is named after the
// document, which a PDF file gets as its title; its fonts are named as the subsets they
// are (nameSubsetFonts).
OutputResult print(QPrinter& printer, const Document& document,
                   const OutputProgress& progress = {});

} // namespace reportengine

#pragma once

#include "OutputProgress.h"
#include "reportengine/page/PageModel.h"

#include <QString>

class QPrinter;

namespace reportengine {

struct PrintOutcome {
    OutputResult result = OutputResult::Done;
    // Why it failed, in the user's words: no printer at all, a PDF file that cannot be
    // written and why, or a printer that did not take the job. Empty unless Failed.
    QString failure;
    // The print server's number of the job, for a print on one of its queues.
    int job = 0;
};

// Sends a document to a printer already chosen and set up (by the print dialog, or a
// PDF-file printer), honouring the page ranges set on it. The job is named after the
// document, which a PDF file gets as its title; a PDF file is the engine's own (writePdf),
// written whole or not at all: an earlier file of that name stays untouched when printing
// fails or is cancelled. A queue of the print server gets the same PDF; one that is stopped or
// refuses jobs fails before any page is written, naming the printer and the server's reason,
// and a job the server does not keep fails too.
PrintOutcome print(QPrinter& printer, const Document& document,
                   const OutputProgress& progress = {});

} // namespace reportengine

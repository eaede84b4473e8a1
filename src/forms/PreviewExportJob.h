#pragma once

#include "PreviewExport.h"

class QWidget;

namespace forms {

class Task;

// Takes the report to a file of the export's kind: the file asked for, then written beside the
// window under a temporary name, with progress and "Cancelar", and given its name only once
// whole, so a cancelled or failed export leaves no file (and an earlier one of that name as it
// was). A failure is told in the error box; a cancel says nothing.
Task exportReport(QWidget* window, PreviewExport kind, QString suggestedName);

} // namespace forms

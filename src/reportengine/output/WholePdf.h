#pragma once

#include <QString>

namespace reportengine {

// Whether a PDF file was written to its end: it closes with the end-of-file marker. A file
// cut short (a disk that filled up, a network drive lost while writing) does not, though the
// writer may not have noticed.
bool isWholePdf(const QString& pdfFile);

} // namespace reportengine

#pragma once

#include "OutputProgress.h"
#include "reportengine/page/PageModel.h"

#include <QString>

namespace reportengine {

// Writes a document as a PDF file (writePdf): its paper size, its name as the PDF title, the
// fonts embedded as subsets so the file prints the same anywhere.
class PdfDevice {
public:
    explicit PdfDevice(QString fileName) : m_fileName(std::move(fileName)) {}

    // A cancelled or failed output leaves no partial file behind; a file the disk could not
    // take whole is a failed output.
    OutputResult draw(const Document& document, const OutputProgress& progress = {});

private:
    QString m_fileName;
};

} // namespace reportengine

#pragma once

#include "PagedOutput.h"

#include <QString>

namespace reportengine {

// Writes a document as a PDF file: its paper size, its name as the PDF title, the fonts
// embedded (as subsets) so the file prints the same anywhere.
class PdfDevice {
public:
    // 25,400 dots per inch makes one device unit exactly one µm, so every position of the
    // page model lands on the PDF without rounding.
    static constexpr int Resolution = 25400;

    explicit PdfDevice(QString fileName) : m_fileName(std::move(fileName)) {}

    // A cancelled or failed output leaves no partial file behind.
    OutputResult draw(const Document& document, const OutputProgress& progress = {});

private:
    QString m_fileName;
};

} // namespace reportengine

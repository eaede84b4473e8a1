/*
 * Writes every page of the document through writePdf and removes the file whenever the result is
 * not Done.
 */
#include "PdfDevice.h"

#include "PdfWriter.h"

#include <QFile>

namespace reportengine {

OutputResult PdfDevice::draw(const Document& document, const OutputProgress& progress) {
    const OutputResult result =
        writePdf(m_fileName, document, chosenPages(document, QPageRanges()), progress);
    if (result != OutputResult::Done)
        QFile::remove(m_fileName);
    return result;
}

} // namespace reportengine

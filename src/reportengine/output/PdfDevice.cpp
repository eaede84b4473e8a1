#include "PdfDevice.h"

#include "PdfSubsetNames.h"
#include "WholePdf.h"

#include <QFile>
#include <QPdfWriter>

namespace reportengine {

OutputResult PdfDevice::draw(const Document& document, const OutputProgress& progress) {
    OutputResult result = OutputResult::Failed;
    {
        QPdfWriter writer(m_fileName);
        writer.setResolution(Resolution);
        writer.setTitle(document.name);
        writer.setCreator(QStringLiteral("R14 report engine"));
        setPaper(writer, document);
        result = paintPages(writer, document, QPageRanges(), progress);
    }
    if (result == OutputResult::Done && !isWholePdf(m_fileName))
        result = OutputResult::Failed;
    if (result != OutputResult::Done)
        QFile::remove(m_fileName);
    else
        nameSubsetFonts(m_fileName);
    return result;
}

} // namespace reportengine

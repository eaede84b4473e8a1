/*
 * Reads at most the last 32 bytes, trims whitespace and checks for %%EOF; an unopenable file
 * counts as not whole.
 */
#include "WholePdf.h"

#include <QFile>

namespace reportengine {

bool isWholePdf(const QString& pdfFile) {
    QFile file(pdfFile);
    constexpr qint64 tail = 32;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qMax<qint64>(0, file.size() - tail)))
        return false;
    return file.read(tail).trimmed().endsWith("%%EOF");
}

} // namespace reportengine

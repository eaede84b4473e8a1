/*
 * While generating, the page named is the one after the pageCount already finished: with 3
 * finished it names page 4.
 */
#include "ViewerStatus.h"

namespace reportengine {

QString viewerStatus(int currentPage, int pageCount, bool generating) {
    if (generating)
        return QStringLiteral("Gerando página %1...").arg(pageCount + 1);
    if (pageCount == 0)
        return QStringLiteral("Nenhuma página");
    return QStringLiteral("Página %1 de %2").arg(currentPage).arg(pageCount);
}

} // namespace reportengine

#pragma once

#include <QString>

namespace reportengine {

// The viewer's status line: the page being generated while pagination runs, then the page
// shown and the page count.
QString viewerStatus(int currentPage, int pageCount, bool generating);

} // namespace reportengine

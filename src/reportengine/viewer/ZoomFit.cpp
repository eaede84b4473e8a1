#include "ZoomFit.h"

#include <QtMath>
#include <algorithm>

namespace reportengine {

int zoomDotsPerInch(const ZoomRequest& request) {
    const qreal freeWidth = request.viewport.width() - 2 * request.spaceAround;
    const qreal freeHeight = request.viewport.height() - 2 * request.spaceAround;
    qreal dpi = 0;
    switch (request.setting) {
    case ZoomSetting::PageWidth:
        dpi = freeWidth / request.paperInches.width();
        break;
    case ZoomSetting::WholePage:
        dpi = std::min(freeWidth / request.paperInches.width(),
                       freeHeight / request.paperInches.height());
        break;
    case ZoomSetting::Percentage:
        dpi = request.screenDpi * request.percentage / 100.0;
        break;
    }
    // Rounded down so a fitted page never needs a scroll bar for a fraction of a pixel.
    return std::max(1, int(std::floor(dpi)));
}

} // namespace reportengine

#pragma once

#include <QSize>

namespace reportengine {

// How the viewer sizes the page: to the width of the window, whole on the window, or at a
// percentage of its printed size.
enum class ZoomSetting { PageWidth, WholePage, Percentage };

struct ZoomRequest {
    ZoomSetting setting = ZoomSetting::PageWidth;
    int percentage = 100;
    QSizeF paperInches;  // the page as printed
    QSize viewport;      // the area the page is shown in, in pixels
    int screenDpi = 96;  // pixels per inch at 100%
    int spaceAround = 0; // pixels kept free on every side of the page
};

// The resolution, in pixels per inch, at which the page is drawn for that zoom; at least 1.
int zoomDotsPerInch(const ZoomRequest& request);

} // namespace reportengine

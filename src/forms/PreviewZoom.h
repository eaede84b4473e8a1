#pragma once

#include "reportengine/viewer/ZoomFit.h"

#include <QString>
#include <span>

namespace reportengine {
class PageViewer;
}

namespace forms {

// One choice of the preview's zoom list: fitted to the window, or a percentage of the
// printed size.
struct PreviewZoomChoice {
    QString text;
    reportengine::ZoomSetting setting;
    int percentage; // with ZoomSetting::Percentage
};

// The choices in list order; the first matches the viewer's initial zoom.
std::span<const PreviewZoomChoice> previewZoomChoices();

// The first choice whose text is `text`, or none.
const PreviewZoomChoice* findPreviewZoomChoice(const QString& text);

void applyPreviewZoom(const PreviewZoomChoice& choice, reportengine::PageViewer& viewer);

} // namespace forms

/*
 * Lists the preview's zoom choices in a static table, looks one up by its exact text, and applies
 * it to a viewer. Fitted choices set the viewer's zoom setting, and percentage choices set a
 * percentage.
 */
#include "PreviewZoom.h"

#include "reportengine/viewer/PageViewer.h"

#include <array>

namespace forms {

using reportengine::ZoomSetting;

std::span<const PreviewZoomChoice> previewZoomChoices() {
    static const std::array<PreviewZoomChoice, 9> choices = {{
        {QStringLiteral("Largura da Página"), ZoomSetting::PageWidth, 100},
        {QStringLiteral("Página Inteira"), ZoomSetting::WholePage, 100},
        {QStringLiteral("Tamanho Normal"), ZoomSetting::Percentage, 100},
        {QStringLiteral("10%"), ZoomSetting::Percentage, 10},
        {QStringLiteral("25%"), ZoomSetting::Percentage, 25},
        {QStringLiteral("50%"), ZoomSetting::Percentage, 50},
        {QStringLiteral("75%"), ZoomSetting::Percentage, 75},
        {QStringLiteral("100%"), ZoomSetting::Percentage, 100},
        {QStringLiteral("150%"), ZoomSetting::Percentage, 150},
    }};
    return choices;
}

// The pointer returned points into the static table and stays valid for the program's life.
const PreviewZoomChoice* findPreviewZoomChoice(const QString& text) {
    for (const PreviewZoomChoice& choice : previewZoomChoices()) {
        if (choice.text == text)
            return &choice;
    }
    return nullptr;
}

void applyPreviewZoom(const PreviewZoomChoice& choice, reportengine::PageViewer& viewer) {
    // The percentage field of a fitted choice is ignored.
    if (choice.setting == ZoomSetting::Percentage)
        viewer.setZoomPercentage(choice.percentage);
    else
        viewer.setZoomSetting(choice.setting);
}

} // namespace forms

#pragma once

#include <Qt>

namespace forms {

// Keyboard paging from the preview's page box: what a key asks of the viewer. The page
// moves first, then the scrolling; positions past the scroll range are left to the scroll
// bar to limit.
struct PreviewKeyEffect {
    enum class Page { Stay, First, Prior, Next, Last, Typed };
    enum class Vertical { Keep, Top, Bottom, Steps };

    Page page = Page::Stay;
    Vertical vertical = Vertical::Keep;
    int verticalSteps = 0; // with Vertical::Steps, scroll-bar increments down (negative: up)
    int horizontalSteps = 0;
};

// Where the reader is on the page: the vertical position and the position that shows the
// page's bottom (the viewer's vertical range minus its client height).
struct PreviewScrollState {
    int vertical = 0;
    int bottom = 0;
};

// A long step, as a reader expects from Page Up and Page Down within a page.
inline constexpr int PreviewPageKeySteps = 10;

// The effect of a key pressed in the page box. Paging by Home and End needs Ctrl alone:
// Ctrl+Shift+Home only scrolls to the top.
PreviewKeyEffect previewKeyEffect(int key, Qt::KeyboardModifiers modifiers,
                                  const PreviewScrollState& scroll);

} // namespace forms

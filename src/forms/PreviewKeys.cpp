/*
 * Maps a key pressed in the preview's page box to a PreviewKeyEffect; previewKeyEffect decides the
 * effect, using two helpers, one that tests the modifiers and one that builds a plain scroll.
 */
#include "PreviewKeys.h"

namespace forms {

namespace {

using Page = PreviewKeyEffect::Page;
using Vertical = PreviewKeyEffect::Vertical;

// The keypad flag says where a key was pressed, not which keys were held with it.
bool onlyCtrlHeld(Qt::KeyboardModifiers modifiers) {
    // For example, Ctrl+Home on the keypad gives Control|Keypad, which masks to Control, so it
    // still pages to the first page.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier;
}

PreviewKeyEffect scrollBy(int verticalSteps) {
    return {Page::Stay, Vertical::Steps, verticalSteps, 0};
}

} // namespace

PreviewKeyEffect previewKeyEffect(int key, Qt::KeyboardModifiers modifiers,
                                  const PreviewScrollState& scroll) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {Page::Typed};
    case Qt::Key_PageUp:
        // Anywhere below the top, Page Up scrolls up ten steps; only at position 0 does it go to
        // the prior page, shown at its bottom.
        if (scroll.vertical != 0)
            return scrollBy(-PreviewPageKeySteps);
        return {Page::Prior, Vertical::Bottom};
    case Qt::Key_PageDown:
        // For example, vertical 300 and bottom 300 go to the next page, shown at its top; at 295
        // it scrolls ten steps, past the bottom, and the scroll bar limits the position.
        if (scroll.vertical == scroll.bottom)
            return {Page::Next, Vertical::Top};
        return scrollBy(PreviewPageKeySteps);
    case Qt::Key_Home:
        if (onlyCtrlHeld(modifiers))
            return {Page::First};
        return {Page::Stay, Vertical::Top};
    case Qt::Key_End:
        if (onlyCtrlHeld(modifiers))
            return {Page::Last};
        return {Page::Stay, Vertical::Bottom};
    case Qt::Key_Left:
        return {Page::Stay, Vertical::Keep, 0, -1};
    case Qt::Key_Right:
        return {Page::Stay, Vertical::Keep, 0, 1};
    case Qt::Key_Up:
        return scrollBy(-1);
    case Qt::Key_Down:
        return scrollBy(1);
    default:
        // Any other key gives Stay, Keep and zero steps, so the viewer does nothing.
        return {};
    }
}

} // namespace forms

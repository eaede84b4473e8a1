#include "NumEditRules.h"

#include "NumberText.h"

#include <algorithm>

namespace controls {

namespace {

bool passesFilter(QChar key) {
    switch (key.unicode()) {
    case EditCharacter::Copy:
    case EditCharacter::Backspace:
    case EditCharacter::Paste:
    case EditCharacter::Cut:
    case u',':
    case u'-':
    case u'.':
        return true;
    default:
        return key >= u'0' && key <= u'9';
    }
}

KeyResult refused(const EditState& state) {
    return {state, QChar(), KeyOutcome::Refused};
}

KeyResult cancelled(const EditState& state) {
    return {state, QChar(), KeyOutcome::Cancelled};
}

// The sign toggles in place: the caret keeps beside the same digit.
KeyResult toggleSign(const EditState& state, QChar decimalSeparator) {
    const long double value = textValue(state.text, decimalSeparator);
    EditState toggled{state.text, state.caret, 0};
    if (value > 0)
        toggled.text.prepend(u'-');
    else if (value < 0)
        toggled.text.remove(0, 1);
    toggled.caret = std::max(0, int(state.caret + toggled.text.size() - state.text.size()));
    return cancelled(toggled);
}

} // namespace

// The decimal limit applies to every key that got this far, the editing characters too:
// inside a full decimal part backspace, copy, paste and cut first drop the last character,
// and at the end of it copy, paste and cut are refused (backspace is let through). Keeping
// them out of the limit would be kinder, but users of the plant know the edit as it is.
KeyResult pressKey(const EditState& state, QChar key, int decimals, QChar decimalSeparator) {
    if (key.isNull())
        return cancelled(state);

    if (key == u',' || key == u'.')
        key = decimalSeparator;
    if (!passesFilter(key))
        return refused(state);
    // Nothing may be typed in front of the minus sign.
    if (state.caret == 0 && state.selectionLength == 0 && key != u'-' &&
        textValue(state.text, decimalSeparator) < 0)
        return refused(state);
    if (key == decimalSeparator && decimals == 0)
        return refused(state);

    const bool wholeTextSelected = state.selectionLength == state.text.size();
    if (key == u'-' && !wholeTextSelected)
        return toggleSign(state, decimalSeparator);

    KeyResult result{state, key, KeyOutcome::Passed};
    EditState& edited = result.state;
    const qsizetype separatorAt = state.text.indexOf(decimalSeparator);
    if (key == decimalSeparator && !wholeTextSelected) {
        if (separatorAt >= 0)
            return cancelled({state.text, int(separatorAt) + 1, 0});
        // The digits beyond the decimals that will follow the new separator drop off.
        if (state.text.size() - state.caret > decimals)
            edited = {state.text.left(state.caret + decimals), state.caret, 0};
    }

    const bool decimalPartFull = separatorAt >= 0 && state.caret > separatorAt &&
                                 edited.selectionLength == 0 &&
                                 edited.text.size() - separatorAt - 1 >= decimals;
    if (decimalPartFull) {
        if (edited.caret < edited.text.size())
            edited.text.chop(1);
        else if (key != QChar(EditCharacter::Backspace))
            return refused(state);
    }
    return result;
}

bool inRange(long double value, long double minValue, long double maxValue) {
    if (minValue == 0 && maxValue == 0)
        return true;
    return minValue <= value && value <= maxValue;
}

int textLeft(Qt::Alignment alignment, int left, int right, int textWidth, int leftMargin) {
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        return right - textWidth - leftMargin - 1;
    case Qt::AlignHCenter:
        return (left + right - textWidth) / 2;
    default:
        return left + leftMargin;
    }
}

} // namespace controls

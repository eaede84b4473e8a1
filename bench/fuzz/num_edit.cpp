// The numeric edit's key rules and number text: keys typed into an edit as its widget would
// apply them, the text read as a value and written back. Input: the number of decimals, the
// decimal separator (',' or '.'), the limits' choice, then the keys as UTF-8.

#include "FuzzInput.h"
#include "controls/NumEditRules.h"
#include "controls/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace controls;

namespace {

void check(bool holds, const char* what, const EditState& state) {
    if (holds)
        return;
    std::fprintf(stderr, "%s: \"%s\" caret %d selection %d\n", what,
                 state.text.toUtf8().constData(), state.caret, state.selectionLength);
    std::abort();
}

bool isValid(const EditState& state) {
    return state.caret >= 0 && state.selectionLength >= 0 &&
           state.caret + state.selectionLength <= state.text.size();
}

// What the widget does with a key the rules let through.
EditState applied(const EditState& state, QChar key) {
    EditState next = state;
    if (key == QChar(EditCharacter::Backspace)) {
        if (next.selectionLength == 0 && next.caret > 0) {
            --next.caret;
            next.selectionLength = 1;
        }
        next.text.remove(next.caret, next.selectionLength);
    } else if (key != QChar(EditCharacter::Copy)) {
        next.text.remove(next.caret, next.selectionLength);
        if (key != QChar(EditCharacter::Cut))
            next.text.insert(next.caret++, key == QChar(EditCharacter::Paste) ? u'7' : key);
    }
    next.selectionLength = 0;
    return next;
}

// Some control characters stand for the mouse and arrow keys: tab selects the whole text,
// 1 and 2 move the caret left and right, 5 selects one more character from the caret.
bool moved(EditState& state, QChar key) {
    const int size = int(state.text.size());
    switch (key.unicode()) {
    case u'\t':
        state = {state.text, 0, size};
        return true;
    case 1:
        state = {state.text, std::max(0, state.caret - 1), 0};
        return true;
    case 2:
        state = {state.text, std::min(size, state.caret + 1), 0};
        return true;
    case 5:
        state.selectionLength = std::min(size - state.caret, state.selectionLength + 1);
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const int decimals = data[0] % 24;
    const NumberSeparators separators =
        data[1] % 2 ? NumberSeparators{u',', u'.'} : NumberSeparators{u'.', u','};
    const long double minValue = data[2] % 3 == 0 ? 0 : -999999.99L;
    const long double maxValue = data[2] % 3 == 0 ? 0 : 999999.99L;
    const QString keys = fuzz::text(fuzz::bytes(data + 3, size - 3));

    EditState state;
    for (const QChar key : keys) {
        if (moved(state, key))
            continue;
        const KeyResult result = pressKey(state, key, decimals, separators.decimal);
        check(isValid(result.state), "the rules left the caret outside the text", result.state);
        state =
            result.outcome == KeyOutcome::Passed ? applied(result.state, result.key) : result.state;
        const long double value = textValue(state.text, separators.decimal);
        inRange(value, minValue, maxValue);
        const QString shown = fixedText(value, decimals, separators, true);
        check(!shown.isEmpty(), "a value without text", state);
    }
    return 0;
}

#pragma once

#include <QChar>
#include <QString>
#include <Qt>

namespace controls {

// The editing characters a numeric edit lets through besides digits, separators and minus.
namespace EditCharacter {
inline constexpr char16_t Copy = 3;
inline constexpr char16_t Backspace = 8;
inline constexpr char16_t Paste = 22;
inline constexpr char16_t Cut = 24;
} // namespace EditCharacter

// What an edit holds when a key arrives. `caret` is where typing goes: the start of the
// selection when there is one.
struct EditState {
    QString text;
    int caret = 0;
    int selectionLength = 0;

    friend bool operator==(const EditState&, const EditState&) = default;
};

enum class KeyOutcome {
    Passed,    // the edit handles `key` on `state`
    Cancelled, // the rules did what the key asked for; the edit ignores it
    Refused,   // the edit ignores it and beeps
};

struct KeyResult {
    EditState state;
    QChar key;
    KeyOutcome outcome = KeyOutcome::Passed;
};

// The numeric edit's key filter, run on every character typed before the edit inserts it:
// only digits, the decimal separator, the minus sign and the editing characters pass; minus
// toggles the sign in place; the separator key jumps behind an existing separator; and at
// most `decimals` digits stand after the separator.
KeyResult pressKey(const EditState& state, QChar key, int decimals, QChar decimalSeparator);

// The check on leaving the edit: both limits at 0 means no limit; otherwise both count, so
// a single limit set leaves the other at 0.
bool inRange(long double value, long double minValue, long double maxValue);

// Where the unfocused value's text starts, inside a box from `left` to `right` (one past the
// last pixel), for a horizontal alignment: left, right or centred.
int textLeft(Qt::Alignment alignment, int left, int right, int textWidth, int leftMargin);

} // namespace controls

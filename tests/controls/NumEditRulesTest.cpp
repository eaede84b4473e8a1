/*
 * Checks the pure rules behind the numeric edit, with no widget involved. pressKey gets an edit
 * state (text, caret, selection length), a key, the number of decimals and the decimal separator.
 * It returns an outcome, the state the edit should hold, and the key the edit should then handle.
 * A table drives most of these checks, all with "," for decimals. inRange checks a value against
 * optional limits, and textLeft places the unfocused text inside its box.
 */
#include "controls/NumEditRules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace controls {

// gtest looks up PrintTo by argument-dependent lookup, so it must sit in EditState's namespace;
// failed EXPECT_EQs on states then print text, caret and selection instead of raw bytes.
void PrintTo(const EditState& state, std::ostream* out) {
    *out << '"' << state.text.toStdString() << "\" caret " << state.caret << " selection "
         << state.selectionLength;
}

namespace {

// Short names for the editing characters, so each table row fits on a line; a row's key column
// holds either one of these or a plain character.
constexpr char16_t copy = EditCharacter::Copy;
constexpr char16_t backspace = EditCharacter::Backspace;
constexpr char16_t paste = EditCharacter::Paste;
constexpr char16_t cut = EditCharacter::Cut;

// One call of pressKey: the state and key going in, the expected outcome and state coming out, and
// the row's name, printed when an expectation fails.
struct KeyCase {
    const char* name;
    EditState before;
    char16_t key;
    int decimals;
    KeyOutcome outcome;
    EditState after;
    // Checked only when the outcome is Passed; rows with other outcomes leave it 0.
    char16_t passedKey; // the key the edit then handles, when passed
};

using enum KeyOutcome;

// Brazilian separators throughout: "," for decimals.
const KeyCase keyCases[] = {
    {"digit", {"12", 2, 0}, u'3', 2, Passed, {"12", 2, 0}, u'3'},
    {"dot becomes the comma", {"12", 2, 0}, u'.', 2, Passed, {"12", 2, 0}, u','},
    {"comma", {"12", 2, 0}, u',', 2, Passed, {"12", 2, 0}, u','},
    {"letter", {"12", 2, 0}, u'a', 2, Refused, {"12", 2, 0}, 0},
    {"space", {"12", 2, 0}, u' ', 2, Refused, {"12", 2, 0}, 0},
    {"enter", {"12", 2, 0}, u'\r', 2, Refused, {"12", 2, 0}, 0},
    {"ctrl+z", {"12", 2, 0}, 26, 2, Refused, {"12", 2, 0}, 0},
    {"ctrl+a", {"12", 2, 0}, 1, 2, Refused, {"12", 2, 0}, 0},
    {"plus", {"12", 2, 0}, u'+', 2, Refused, {"12", 2, 0}, 0},
    {"key already cancelled", {"12", 2, 0}, 0, 2, Cancelled, {"12", 2, 0}, 0},
    {"editing keys pass", {"12", 1, 0}, backspace, 2, Passed, {"12", 1, 0}, backspace},
    {"copy", {"12", 0, 2}, copy, 2, Passed, {"12", 0, 2}, copy},
    {"paste", {"12", 2, 0}, paste, 2, Passed, {"12", 2, 0}, paste},
    {"cut", {"12", 0, 1}, cut, 2, Passed, {"12", 0, 1}, cut},

    {"minus negates beside the same digit",
     {"12,50", 2, 0},
     u'-',
     2,
     Cancelled,
     {"-12,50", 3, 0},
     0},
    {"minus again gives the value back", {"-12,50", 3, 0}, u'-', 2, Cancelled, {"12,50", 2, 0}, 0},
    {"minus on zero changes nothing", {"0,00", 1, 0}, u'-', 2, Cancelled, {"0,00", 1, 0}, 0},
    {"minus at the front of a negative", {"-12,50", 0, 0}, u'-', 2, Cancelled, {"12,50", 0, 0}, 0},
    {"minus on a partial selection", {"12,50", 1, 2}, u'-', 2, Cancelled, {"-12,50", 2, 0}, 0},
    {"minus replaces the whole selection", {"12,50", 0, 5}, u'-', 2, Passed, {"12,50", 0, 5}, u'-'},
    {"minus into empty text", {"", 0, 0}, u'-', 2, Passed, {"", 0, 0}, u'-'},

    {"nothing in front of the minus", {"-12,50", 0, 0}, u'5', 2, Refused, {"-12,50", 0, 0}, 0},
    {"not even backspace", {"-12,50", 0, 0}, backspace, 2, Refused, {"-12,50", 0, 0}, 0},
    {"a selection from the front may be typed over",
     {"-12,50", 0, 6},
     u'5',
     2,
     Passed,
     {"-12,50", 0, 6},
     u'5'},
    {"negative zero is no negative", {"-0", 0, 0}, u'5', 2, Passed, {"-0", 0, 0}, u'5'},

    {"separator refused without decimals", {"12", 2, 0}, u',', 0, Refused, {"12", 2, 0}, 0},
    {"dot refused without decimals", {"12", 2, 0}, u'.', 0, Refused, {"12", 2, 0}, 0},
    {"separator jumps behind the existing one",
     {"12,50", 1, 0},
     u',',
     2,
     Cancelled,
     {"12,50", 3, 0},
     0},
    {"separator from inside the decimals", {"12,50", 5, 0}, u'.', 2, Cancelled, {"12,50", 3, 0}, 0},
    {"separator replaces the whole selection",
     {"12,50", 0, 5},
     u',',
     2,
     Passed,
     {"12,50", 0, 5},
     u','},
    {"separator cuts the digits beyond the decimals",
     {"12345", 1, 0},
     u',',
     2,
     Passed,
     {"123", 1, 0},
     u','},
    {"separator with few digits after it", {"12345", 3, 0}, u',', 2, Passed, {"12345", 3, 0}, u','},
    {"separator cuts a partial selection too",
     {"12345", 1, 3},
     u',',
     1,
     Passed,
     {"12", 1, 0},
     u','},

    {"full decimals at the end", {"1,23", 4, 0}, u'4', 2, Refused, {"1,23", 4, 0}, 0},
    {"full decimals inside: the last drops off",
     {"1,23", 3, 0},
     u'9',
     2,
     Passed,
     {"1,2", 3, 0},
     u'9'},
    {"full decimals right after the separator",
     {"1,23", 2, 0},
     u'9',
     2,
     Passed,
     {"1,2", 2, 0},
     u'9'},
    {"more than the decimals", {"1,234", 5, 0}, u'5', 2, Refused, {"1,234", 5, 0}, 0},
    {"full decimals with a selection", {"1,23", 3, 1}, u'9', 2, Passed, {"1,23", 3, 1}, u'9'},
    {"full decimals, caret in the integer part",
     {"1,23", 1, 0},
     u'5',
     2,
     Passed,
     {"1,23", 1, 0},
     u'5'},
    {"decimals not full", {"1,2", 3, 0}, u'5', 2, Passed, {"1,2", 3, 0}, u'5'},
    {"backspace at the end of full decimals",
     {"1,23", 4, 0},
     backspace,
     2,
     Passed,
     {"1,23", 4, 0},
     backspace},
    {"backspace inside full decimals drops the last",
     {"1,23", 3, 0},
     backspace,
     2,
     Passed,
     {"1,2", 3, 0},
     backspace},
    {"copy at the end of full decimals", {"1,23", 4, 0}, copy, 2, Refused, {"1,23", 4, 0}, 0},
    {"paste at the end of full decimals", {"1,23", 4, 0}, paste, 2, Refused, {"1,23", 4, 0}, 0},
    {"cut at the end of full decimals", {"1,23", 4, 0}, cut, 2, Refused, {"1,23", 4, 0}, 0},
    {"paste inside full decimals drops the last",
     {"1,23", 3, 0},
     paste,
     2,
     Passed,
     {"1,2", 3, 0},
     paste},
    {"minus toggles even with full decimals",
     {"1,23", 4, 0},
     u'-',
     2,
     Cancelled,
     {"-1,23", 5, 0},
     0},
};

// Passed rows expect the edit to go on and handle passedKey, either unchanged or translated, after
// the state has been adjusted (for example "1,23" becomes "1,2" so a digit can enter the full
// decimals). Cancelled rows expect the rule itself to have made the change, such as a sign toggle
// or caret jump. Refused rows expect the state untouched.
TEST(PressKey, FollowsTheNumericEditsKeyRules) {
    for (const KeyCase& row : keyCases) {
        // Key 0 reaches pressKey as a null QChar, the "key already cancelled" row, and must come
        // back Cancelled with nothing changed.
        const KeyResult result = pressKey(row.before, QChar(row.key), row.decimals, u',');
        EXPECT_EQ(result.outcome, row.outcome) << row.name;
        EXPECT_EQ(result.state, row.after) << row.name;
        if (row.outcome == Passed) {
            EXPECT_EQ(result.key, QChar(row.passedKey)) << row.name;
        }
    }
}

// The decimal separator is a parameter, so the translation goes the other way too: with "." for
// decimals a typed comma passes as ".".
TEST(PressKey, WithADotForDecimalsTheCommaBecomesTheDot) {
    const KeyResult result = pressKey({"12", 2, 0}, u',', 2, u'.');
    EXPECT_EQ(result.outcome, Passed);
    EXPECT_EQ(result.key, u'.');

    // In "1.5" the separator is at index 1, so a second separator typed at caret 0 is cancelled
    // and the caret lands at 2, just behind it.
    const KeyResult jump = pressKey({"1.5", 0, 0}, u',', 2, u'.');
    EXPECT_EQ(jump.outcome, Cancelled);
    EXPECT_EQ(jump.state.caret, 2);
}

struct RangeCase {
    long double minValue;
    long double maxValue;
    long double value;
    bool passes;
};

// Rows 8 and 11 show that a zero limit still counts when the other limit is not zero: -1 fails [0,
// 10] and 1 fails [-5, 0]. The last row, [5, 0], has its minimum above its maximum, and it fails.
TEST(InRange, BothLimitsAtZeroMeanNoLimitOtherwiseBothCount) {
    const RangeCase cases[] = {
        {0, 0, -1e9L, true}, {0, 0, 0, true},   {0, 0, 1e9L, true},     {1, 10, 0, false},
        {1, 10, 1, true},    {1, 10, 10, true}, {1, 10, 10.01L, false}, {0, 10, -1, false},
        {-5, 0, -5, true},   {-5, 0, 0, true},  {-5, 0, 1, false},      {5, 0, 5, false},
    };
    for (const RangeCase& row : cases)
        EXPECT_EQ(inRange(row.value, row.minValue, row.maxValue), row.passes)
            << double(row.value) << " in [" << double(row.minValue) << ", " << double(row.maxValue)
            << "]";
}

// With minimum 1 and maximum 0 no value passes, not even 0 or 1, which sit on one of the limits.
TEST(InRange, MinimumAboveMaximumNeverPasses) {
    for (const long double value : {-1.0L, 0.0L, 0.5L, 1.0L, 2.0L})
        EXPECT_FALSE(inRange(value, 1, 0)) << double(value);
}

struct PlacementCase {
    Qt::Alignment alignment;
    int left;
    int right;
    int textWidth;
    int leftMargin;
    int textLeft;
};

// The left rows expect left + leftMargin (5 + 3 = 8). The centre rows match left + (right - left -
// textWidth) / 2 with C++ integer division: (100 - 31) / 2 = 34, and for text wider than the box
// (10 - 21) / 2 = -5. The AlignVCenter row shows vertical flags do not move the text sideways.
TEST(TextLeft, PlacesTheUnfocusedValue) {
    const PlacementCase cases[] = {
        {Qt::AlignLeft, 0, 100, 30, 3, 3},
        {Qt::AlignLeft, 5, 100, 30, 3, 8},
        {Qt::AlignRight, 0, 100, 30, 3, 66},
        {Qt::AlignRight | Qt::AlignVCenter, 0, 100, 30, 3, 66},
        {Qt::AlignHCenter, 0, 100, 30, 3, 35},
        {Qt::AlignHCenter, 0, 100, 31, 3, 34},
        {Qt::AlignHCenter, 0, 10, 20, 3, -5},
        {Qt::AlignHCenter, 0, 10, 21, 3, -5}, // -11 / 2 rounds towards zero
    };
    for (const PlacementCase& row : cases)
        EXPECT_EQ(textLeft(row.alignment, row.left, row.right, row.textWidth, row.leftMargin),
                  row.textLeft)
            << int(row.alignment) << " width " << row.textWidth;
}

} // namespace
} // namespace controls

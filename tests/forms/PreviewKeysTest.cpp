/*
 * Tests two helpers without any window. previewKeyEffect maps a key, its modifiers and the
 * vertical scroll state to a page move and a scroll. floatText and previewPageNumber format values
 * and turn them into page numbers. Effects are compared through describe, so a failure prints
 * readable text instead of two structs. The page-number tests set the default locale to Brazilian
 * Portuguese, which gives the decimal comma in "1,5E20". They restore the saved locale afterwards.
 */
#include "forms/PreviewKeys.h"
#include "forms/PreviewPageNumber.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace forms {
namespace {

using Page = PreviewKeyEffect::Page;
using Vertical = PreviewKeyEffect::Vertical;

// "next page, top" or "stay, 10 steps, 0 across": what moved, readable in a failure.
std::string describe(const PreviewKeyEffect& effect) {
    // The arrays are indexed by enum value, so their names must stay in the same order as the
    // enumerators of Page and Vertical.
    static const char* const pages[] = {"stay",      "first page", "prior page",
                                        "next page", "last page",  "typed page"};
    static const char* const verticals[] = {"keep", "top", "bottom", "steps"};
    std::string text = pages[int(effect.page)];
    text += std::string(", ") + verticals[int(effect.vertical)];
    // The step count is printed only for Steps, since it means nothing for the other vertical
    // moves.
    if (effect.vertical == Vertical::Steps)
        text += ' ' + std::to_string(effect.verticalSteps);
    return text + ", " + std::to_string(effect.horizontalSteps) + " across";
}

TEST(PreviewKeys, EachKeyOfThePageBox) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The first number is the scroll position and the second the bottom position: a value of 0 is
    // the top, and the value equals the bottom at the bottom.
    const PreviewScrollState top{0, 500};
    const PreviewScrollState middle{200, 500};
    const PreviewScrollState bottom{500, 500};
    // A whole page on screen: the bottom position is below zero, never reached.
    const PreviewScrollState wholePage{0, -120};
    struct Row {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        PreviewScrollState scroll;
        PreviewKeyEffect effect;
    };
    // The rows show these rules. Page Up pages back only at position 0, and Page Down pages on
    // only at the bottom. With the bottom below zero, Page Down only scrolls. Shift or Alt with
    // Ctrl turns Ctrl+Home and Ctrl+End into plain Home and End, but Keypad does not. Keys with no
    // effect give the effect built by {}.
    const Row rows[] = {
        {"Enter goes to the typed page", Qt::Key_Return, none, middle, {Page::Typed}},
        {"keypad Enter too", Qt::Key_Enter, Qt::KeypadModifier, middle, {Page::Typed}},
        {"Page Up within a page", Qt::Key_PageUp, none, middle, {Page::Stay, Vertical::Steps, -10}},
        {"Page Up at the bottom", Qt::Key_PageUp, none, bottom, {Page::Stay, Vertical::Steps, -10}},
        {"Page Up at the top", Qt::Key_PageUp, none, top, {Page::Prior, Vertical::Bottom}},
        {"Page Down within a page",
         Qt::Key_PageDown,
         none,
         middle,
         {Page::Stay, Vertical::Steps, 10}},
        {"Page Down at the top", Qt::Key_PageDown, none, top, {Page::Stay, Vertical::Steps, 10}},
        {"Page Down at the bottom", Qt::Key_PageDown, none, bottom, {Page::Next, Vertical::Top}},
        {"Page Down on a whole page",
         Qt::Key_PageDown,
         none,
         wholePage,
         {Page::Stay, Vertical::Steps, 10}},
        {"Page Up on a whole page",
         Qt::Key_PageUp,
         none,
         wholePage,
         {Page::Prior, Vertical::Bottom}},
        {"Home", Qt::Key_Home, none, middle, {Page::Stay, Vertical::Top}},
        {"Ctrl+Home", Qt::Key_Home, ctrl, middle, {Page::First}},
        {"Ctrl+Shift+Home", Qt::Key_Home, ctrlShift, middle, {Page::Stay, Vertical::Top}},
        {"Alt+Ctrl+Home",
         Qt::Key_Home,
         ctrl | Qt::AltModifier,
         middle,
         {Page::Stay, Vertical::Top}},
        {"keypad Ctrl+Home", Qt::Key_Home, ctrl | Qt::KeypadModifier, middle, {Page::First}},
        {"End", Qt::Key_End, none, middle, {Page::Stay, Vertical::Bottom}},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, middle, {Page::Stay, Vertical::Bottom}},
        {"Ctrl+End", Qt::Key_End, ctrl, middle, {Page::Last}},
        {"Ctrl+Shift+End", Qt::Key_End, ctrlShift, middle, {Page::Stay, Vertical::Bottom}},
        {"Left", Qt::Key_Left, none, middle, {Page::Stay, Vertical::Keep, 0, -1}},
        {"Right", Qt::Key_Right, none, middle, {Page::Stay, Vertical::Keep, 0, 1}},
        {"Up", Qt::Key_Up, none, middle, {Page::Stay, Vertical::Steps, -1}},
        {"Down", Qt::Key_Down, none, bottom, {Page::Stay, Vertical::Steps, 1}},
        {"a digit", Qt::Key_5, none, middle, {}},
        {"Tab", Qt::Key_Tab, none, middle, {}},
        {"Ctrl+Up pages nothing", Qt::Key_Up, ctrl, middle, {Page::Stay, Vertical::Steps, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Comparing the described text needs no operator== on PreviewKeyEffect and names every
        // field in a failure.
        EXPECT_EQ(describe(previewKeyEffect(row.key, row.modifiers, row.scroll)),
                  describe(row.effect));
    }
}

class PreviewPageNumberTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // A default-constructed QLocale copies the default in force when the fixture is built, which
    // is before SetUp changes it, so TearDown restores it.
    QLocale m_saved;
};

TEST_F(PreviewPageNumberTest, ValuesAsPlainFloatingPointText) {
    struct Row {
        long double value;
        QString text;
    };
    // Whole values below 1E15 print in full, from 1E15 upwards in exponent form. Fractions take
    // the locale's comma. 1e4000L needs a long double wider than double.
    const Row rows[] = {
        {1, "1"},
        {0, "0"},
        {-4, "-4"},
        {1234, "1234"},
        {2147483648.0L, "2147483648"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1.5e20L, "1,5E20"},
        {0.5L, "0,5"},
        {1.5e-7L, "1,5E-7"},
        {1e4000L, "1E4000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(floatText(row.value), row.text);
    }
}

// Values within int pass through unchanged, up to 2147483647. Anything beyond throws, and the
// message quotes the value as floatText writes it.
TEST_F(PreviewPageNumberTest, PageNumbersAndValuesThatAreNone) {
    EXPECT_EQ(previewPageNumber(1), 1);
    EXPECT_EQ(previewPageNumber(0), 0);
    EXPECT_EQ(previewPageNumber(-3), -3);
    EXPECT_EQ(previewPageNumber(2147483647), 2147483647);

    struct Row {
        long double value;
        const char* message;
    };
    const Row rows[] = {
        {2147483648.0L, "'2147483648' não é um valor inteiro válido"},
        {1e10L, "'10000000000' não é um valor inteiro válido"},
        {1e15L, "'1E15' não é um valor inteiro válido"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        // A different exception type would escape this try, and gtest would report it as a failure
        // of the test.
        try {
            previewPageNumber(row.value);
            ADD_FAILURE() << "no conversion error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

} // namespace
} // namespace forms

/*
 * Drives a real TNumEdit in a shown window through QTest keys, mouse clicks and focus moves. It
 * checks its text, value, selection, signals and painted pixels. The fixture keeps the focus on a
 * plain QLineEdit at first, so each enter() causes a real focus-in and each leave() a real
 * focus-out. inkOf scans a grab of the widget to find where dark pixels fall, so alignment,
 * grouping and the disabled colour can be judged by what is painted.
 */
#include "controls/NumEdit.h"
#include "support/GuiTestApplication.h"
#include "support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::settle;

// A window with the numeric edit and a plain edit to move the focus to.
class NumEditWidget : public ::testing::Test {
protected:
    // The focus goes to the other edit first, so the numeric edit always starts unfocused and the
    // test's first enter() behaves like the user tabbing in.
    void SetUp() override {
        window.resize(300, 120);
        edit = new TNumEdit(&window);
        edit->setGeometry(10, 10, 120, 24);
        other = new QLineEdit(&window);
        other->setGeometry(10, 60, 120, 24);
        window.show();
        window.activateWindow();
        // Key clicks and focus changes are only delivered reliably once the window is active, so
        // set-up stops here if activation times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::TabFocusReason);
        settle();
    }

    // Tab is the focus reason for both moves, so the edit sees keyboard-style focus changes rather
    // than mouse ones.
    void enter() {
        edit->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(edit->hasFocus());
    }

    void leave() {
        other->setFocus(Qt::TabFocusReason);
        settle();
    }

    QWidget window;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// The columns holding ink (dark pixels) in a grab of the edit without the focus.
struct Ink {
    // -1 in first and last means no column held a dark pixel; darkest starts at 255, the top of
    // QColor's lightness range.
    int first = -1;
    int last = -1;
    int darkest = 255;
};

// The scan goes column by column, so first ends as the leftmost column with any pixel under the
// threshold and last as the rightmost. darkest is the minimum over every pixel, whether dark or
// not.
Ink inkOf(TNumEdit* edit) {
    const QImage image = edit->grab().toImage();
    Ink ink;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const int lightness = image.pixelColor(x, y).lightness();
            ink.darkest = std::min(ink.darkest, lightness);
            // Lightness under 160 counts as ink; lighter pixels such as the background or
            // antialiasing edges do not widen the span.
            if (lightness < 160) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
            }
        }
    return ink;
}

TEST_F(NumEditWidget, StartsRightAlignedWithTwoDecimalsAndSeparators) {
    EXPECT_EQ(edit->alignment(), Qt::AlignRight);
    EXPECT_EQ(edit->decimals(), 2);
    EXPECT_TRUE(edit->showSeparator());
    EXPECT_EQ(edit->value(), 0);
    // The unfocused text shows zero with the default two decimals and the locale's comma.
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("0,00"));
}

TEST_F(NumEditWidget, EnteringRewritesTheTextInTheFixedFormatAndSelectsIt) {
    QSignalSpy entered(edit, &TNumEdit::entered);
    // The thousands dot in "1.234,5" is dropped on entry and the decimals padded to two, giving
    // "1234,50".
    edit->setText(QStringLiteral("1.234,5"));
    enter();
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(entered.count(), 1);
}

// The dot becomes the comma, the minus toggles the sign and shifts the caret from 4 to 5, and in
// "7a8" the 7 fills the second decimal, the letter is refused, and 8 is refused because the
// decimals are full at the end. After Home the caret sits in front of the minus, where digits are
// refused.
TEST_F(NumEditWidget, TypingANumberWithItsSignAndDecimals) {
    enter();
    QTest::keyClicks(edit, QStringLiteral("12.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), QStringLiteral("-12,5"));
    EXPECT_EQ(edit->cursorPosition(), 5);
    QTest::keyClicks(edit, QStringLiteral("7a8"));
    EXPECT_EQ(edit->text(), QStringLiteral("-12,57"));
    EXPECT_EQ(edit->value(), -12.57L);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_3);
    EXPECT_EQ(edit->text(), QStringLiteral("-12,57"));
}

// Leaving does not reformat the typed "5". Only unfocusedText shows it as "5,00", and the text is
// rewritten on the next entry.
TEST_F(NumEditWidget, TheTextStaysAsTypedUntilTheNextEntry) {
    enter();
    QTest::keyClick(edit, Qt::Key_5);
    leave();
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(edit->value(), 5);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("5,00"));
    enter();
    EXPECT_EQ(edit->text(), QStringLiteral("5,00"));
}

// After Home and Right the caret is at 1, so Delete removes the "2" of "1234". Return is refused
// by the edit, so returnPressed never fires.
TEST_F(NumEditWidget, KeysThatTypeNothingEditAsUsual) {
    edit->setDecimals(0);
    edit->setValue(1234);
    enter();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    // X11 gives Delete the text of character 127.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("134"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
}

// In "1,23" caret 3 sits between "2" and "3"; the last decimal drops off, 9 goes in at 3, and the
// caret ends at 4.
TEST_F(NumEditWidget, ADigitInsideAFullDecimalPartPushesTheLastOneOut) {
    edit->setValue(1.23L);
    enter();
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), QStringLiteral("1,29"));
    EXPECT_EQ(edit->cursorPosition(), 4);
}

// Entering selects the whole text, so Ctrl+C copies all of "12345"; setSelection(2, 2) then
// selects "34" for the cut, and end(false) moves the caret to the end without selecting before the
// paste.
TEST_F(NumEditWidget, ControlKeysCopyCutAndPaste) {
    edit->setDecimals(0);
    edit->setValue(12345);
    enter();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12345"));
    edit->setSelection(2, 2);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("125"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("34"));
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12534"));
}

// The window's Ctrl+Z shortcut takes the key before the edit, so it fires once and the typed "5"
// is not undone.
TEST_F(NumEditWidget, TheWindowsShortcutsComeBeforeTheEdit) {
    QAction zoom(&window);
    zoom.setShortcut(Qt::CTRL | Qt::Key_Z);
    window.addAction(&zoom);
    QSignalSpy triggered(&zoom, &QAction::triggered);
    enter();
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
}

// At keyDown the text is still the selected "0,00"; the 5 then replaces the selection.
TEST_F(NumEditWidget, KeyDownComesBeforeTheEditHandlesTheKey) {
    QString textAtKeyDown;
    QObject::connect(edit, &TNumEdit::keyDown, edit, [&] { textAtKeyDown = edit->text(); });
    enter();
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(textAtKeyDown, QStringLiteral("0,00"));
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
}

// The "20" replaces the selected "0,00" and is above the maximum 10. Leaving calls the handler
// once with the edit itself, keeps the focus, reselects everything and does not emit exited. The
// next "5" replaces that selection and is in range, so the second leave goes through.
TEST_F(NumEditWidget, LeavingOutOfRangeCallsTheHandlerAndKeepsTheFocus) {
    edit->setMinValue(1);
    edit->setMaxValue(10);
    QList<TNumEdit*> senders;
    edit->setOnOutOfRange([&](TNumEdit* sender) { senders.append(sender); });
    QSignalSpy exited(edit, &TNumEdit::exited);
    enter();
    QTest::keyClicks(edit, QStringLiteral("20"));
    leave();
    EXPECT_EQ(senders, QList<TNumEdit*>{edit});
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(exited.count(), 0);

    QTest::keyClicks(edit, QStringLiteral("5"));
    leave();
    EXPECT_EQ(senders.size(), 1);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exited.count(), 1);
}

// The loop tries a value below, equal to and above the limits; each time the focus stays and
// exited is never emitted.
TEST_F(NumEditWidget, AMinimumAboveTheMaximumNeverLetsTheFocusGo) {
    edit->setMinValue(1);
    edit->setMaxValue(0);
    QSignalSpy exited(edit, &TNumEdit::exited);
    for (const char* typed : {"0", "1", "-1"}) {
        enter();
        QTest::keyClicks(edit, QString::fromUtf8(typed));
        leave();
        EXPECT_TRUE(edit->hasFocus()) << typed;
    }
    EXPECT_EQ(exited.count(), 0);
}

// With the focus the text shows no grouping; without it the dot appears, and the painted span is
// wider than the same value drawn without the separator.
TEST_F(NumEditWidget, ThePageBoxShowsThousandsOnlyWithoutTheFocus) {
    edit->setDecimals(0);
    edit->setAlignment(Qt::AlignHCenter);
    edit->setValue(1);
    edit->setValue(1234);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("1.234"));
    enter();
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
    leave();
    const Ink grouped = inkOf(edit);
    edit->setShowSeparator(false);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("1234"));
    const Ink plain = inkOf(edit);
    EXPECT_GT(grouped.last - grouped.first, plain.last - plain.first);
}

// With zeroEmpty set, zero shows as empty text whether focused or not. Any other value, including
// a negative one, shows normally, and a typed 0 empties the text again on leaving.
TEST_F(NumEditWidget, ACodeFieldShowsNothingAtZeroWithOrWithoutTheFocus) {
    edit->setDecimals(0);
    edit->setShowSeparator(false);
    edit->setZeroEmpty(true);
    EXPECT_EQ(edit->text(), QString());
    enter();
    EXPECT_EQ(edit->text(), QString());
    testsupport::typeText(edit, QStringLiteral("12345"));
    leave();
    EXPECT_EQ(edit->value(), 12345);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("12345"));
    enter();
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12345"));
    testsupport::typeText(edit, QStringLiteral("0"));
    leave();
    EXPECT_EQ(edit->value(), 0);
    EXPECT_EQ(edit->unfocusedText(), QString());
    edit->setValue(-8);
    EXPECT_EQ(edit->unfocusedText(), QStringLiteral("-8"));
    edit->setValue(0);
    EXPECT_EQ(edit->text(), QString());
}

// Only the click that brings the focus selects everything; a second click on the focused edit
// places the caret and clears the selection.
TEST_F(NumEditWidget, ALeftClickThatBringsTheFocusSelectsAll) {
    edit->setValue(1234.5L);
    const QPoint middle = edit->rect().center();
    QTest::mouseClick(edit, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234,50"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, middle);
    EXPECT_FALSE(edit->hasSelectedText());
}

// Changing decimals rewrites the current text, so 12,5 with no decimals becomes "13". While
// focused, setValue and setAlignment both reselect the whole text, even after the caret was moved
// to 1.
TEST_F(NumEditWidget, WritingValueOrDecimalsRewritesTheText) {
    edit->setText(QStringLiteral("12,5"));
    edit->setDecimals(0);
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
    edit->setDecimals(3);
    EXPECT_EQ(edit->text(), QStringLiteral("13,000"));
    enter();
    edit->setCursorPosition(1);
    edit->setValue(-7);
    EXPECT_EQ(edit->text(), QStringLiteral("-7,000"));
    EXPECT_EQ(edit->selectedText(), edit->text());
    edit->setCursorPosition(1);
    edit->setAlignment(Qt::AlignLeft);
    EXPECT_EQ(edit->selectedText(), edit->text());
}

// At 50 pixels wide, typing stops taking digits once the text would be wider than the box, so the
// text keeps a prefix of what was typed.
TEST_F(NumEditWidget, TheTextNeverGrowsBeyondTheVisibleWidth) {
    edit->setDecimals(0);
    edit->setFixedWidth(50);
    enter();
    QTest::keyClicks(edit, QStringLiteral("123456789012"));
    EXPECT_LT(edit->text().size(), 12);
    EXPECT_TRUE(QStringLiteral("123456789012").startsWith(edit->text()));
    EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), 50);
}

// Without the frame, the tolerances of 5 and 7 pixels and of 2 for centring leave room for margins
// and glyph bearings; the ink span must be the same width whichever way the text is aligned.
TEST_F(NumEditWidget, TheUnfocusedValueStandsWhereItsAlignmentPutsIt) {
    edit->setFrame(false);
    edit->setValue(1234);
    const int width = edit->width();

    edit->setAlignment(Qt::AlignLeft);
    const Ink left = inkOf(edit);
    edit->setAlignment(Qt::AlignRight);
    const Ink right = inkOf(edit);
    edit->setAlignment(Qt::AlignHCenter);
    const Ink centre = inkOf(edit);

    ASSERT_GE(left.first, 0);
    EXPECT_LE(left.first, 5);
    EXPECT_GE(right.last, width - 7);
    EXPECT_EQ(right.last - right.first, left.last - left.first);
    EXPECT_NEAR(centre.first, width - 1 - centre.last, 2);
}

// The disabled palette paints the same value lighter, so its darkest pixel is brighter than the
// enabled one's.
TEST_F(NumEditWidget, ADisabledEditPaintsItsValueGrey) {
    edit->setFrame(false);
    edit->setValue(1234);
    const Ink enabled = inkOf(edit);
    edit->setEnabled(false);
    const Ink disabled = inkOf(edit);
    EXPECT_GT(disabled.darkest, enabled.darkest);
}

} // namespace

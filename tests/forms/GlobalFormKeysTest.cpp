/*
 * Tests how TCF_Global_Form7 handles Enter in a data-entry window. Enter moves the focus to the
 * next control as Tab does, without typing anything or reaching the control's own Return handling.
 * In a grid, Enter moves the current cell to the next column and still reaches the grid. Enter
 * with Ctrl or Alt, and any other key, keeps its usual effect. The EntryWindow fixture creates its
 * controls in tab order and shows the form active, and each test then drives the keys and reads
 * the result through the focus widget's object name.
 */
#include "forms/C_Global_Form7.h"
#include "forms/HandlerGuard.h"
#include "forms/Messages.h"
#include "forms/SilentAbort.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A data-entry window: three edits, a memo and a grid, in that tab order.
class EntryWindow : public ::testing::Test {
protected:
    // The controls are created in the order edA, edB, memo, grid, edC, and the tests expect the
    // tab order to follow it. The grid gets a 2×3 model so there are three columns for the wrap
    // check. The form must be the active window, or setFocus would not make a control the
    // application's focus widget.
    void SetUp() override {
        edA = addControl(new QLineEdit(&form), "edA", 50);
        edB = addControl(new QLineEdit(&form), "edB", 80);
        memo = addControl(new QPlainTextEdit(&form), "memo", 110);
        grid = addControl(new QTableView(&form), "grid", 180);
        model.setRowCount(2);
        model.setColumnCount(3);
        grid->setModel(&model);
        edC = addControl(new QLineEdit(&form), "edC", 300);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Gives the control the object name that focused() reports and stacks it down the form. The
    // height is 60, cut so the control ends at y 330: edC at top 300 gets qMin(60, 30) = 30.
    template <class Control> Control* addControl(Control* control, const char* name, int top) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(10, top, 200, qMin(60, 330 - top));
        return control;
    }

    // Asserts that the focus really moved, so a later failure points at the key handling and not
    // at the setup.
    void focus(QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    // Returns "none" when no widget has the focus, so a failed expectation prints a name and not a
    // crash.
    std::string focused() const {
        const QWidget* control = QApplication::focusWidget();
        return control ? control->objectName().toStdString() : "none";
    }

    // Declared before the form, so it is built first and outlives the form, taking any message the
    // form asks for.
    forms::MessageHook messages;
    TCF_Global_Form7 form;
    QStandardItemModel model;
    QLineEdit* edA = nullptr;
    QLineEdit* edB = nullptr;
    QPlainTextEdit* memo = nullptr;
    QTableView* grid = nullptr;
    QLineEdit* edC = nullptr;
};

// Each row types "12" into edA and presses one Enter variant. The expected result is focus on edB,
// the text unchanged, and no returnPressed signal, so the form consumes the key before the edit
// sees it. The connection is dropped on every pass so the counts don't carry over.
TEST_F(EntryWindow, EnterMovesToTheNextControlAndTypesNothing) {
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Row rows[] = {
        {"main Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
    };
    for (const Row& row : rows) {
        edA->clear();
        int returns = 0;
        const auto connection =
            QObject::connect(edA, &QLineEdit::returnPressed, [&] { ++returns; });
        focus(edA);
        QTest::keyClicks(edA, "12");
        QTest::keyClick(edA, row.key, row.modifiers);
        QObject::disconnect(connection);
        EXPECT_EQ(focused(), "edB") << row.name;
        EXPECT_EQ(edA->text(), "12") << row.name;
        EXPECT_EQ(returns, 0) << row.name;
    }
}

TEST_F(EntryWindow, EnterInAMemoMovesOnWithoutANewLine) {
    focus(memo);
    QTest::keyClicks(memo, "obs");
    // A plain-text edit would normally add a line here. The expectation is text still "obs" and
    // focus on the grid, the next control.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), "obs");
    EXPECT_EQ(focused(), "grid");
}

// With Ctrl or Alt held, the form leaves the key alone, so the focus stays in edA.
TEST_F(EntryWindow, EnterWithCtrlOrAltIsLeftToTheControl) {
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        focus(edA);
        QTest::keyClick(edA, Qt::Key_Return, modifier);
        EXPECT_EQ(focused(), "edA") << modifier;
    }
}

// The target is not hard-coded: Tab from edC (wrapping to edA) is recorded first, and Enter from
// the same control must land on the same place.
TEST_F(EntryWindow, EnterInTheLastControlWrapsAsTabDoes) {
    focus(edC);
    QTest::keyClick(edC, Qt::Key_Tab);
    const std::string afterTab = focused();
    EXPECT_EQ(afterTab, "edA");
    focus(edC);
    QTest::keyClick(edC, Qt::Key_Return);
    EXPECT_EQ(focused(), afterTab);
}

// After a button left every field the window itself has the focus; Enter enters the first.
TEST_F(EntryWindow, EnterOnTheWindowItselfEntersTheFirstControl) {
    focus(&form);
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(focused(), "edA");
}

// Rows are (row, column, expected column). For example, {0, 2, 0}: column 2 is the last of three,
// so Enter wraps to column 0, and the row never changes. activated is counted to show that each
// Enter also reached the grid.
TEST_F(EntryWindow, EnterInAGridSelectsTheNextColumnWrappingAtTheLast) {
    struct Row {
        int row, column, expectedColumn;
    };
    const Row rows[] = {{0, 0, 1}, {0, 1, 2}, {0, 2, 0}, {1, 2, 0}, {1, 0, 1}};
    // The grid still gets the key: a lookup's grid confirms its row on Enter.
    int activations = 0;
    QObject::connect(grid, &QTableView::activated, [&] { ++activations; });
    for (const Row& row : rows) {
        focus(grid);
        grid->setCurrentIndex(model.index(row.row, row.column));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->currentIndex().row(), row.row) << row.row << "," << row.column;
        EXPECT_EQ(grid->currentIndex().column(), row.expectedColumn)
            << row.row << "," << row.column;
        EXPECT_EQ(focused(), "grid");
    }
    EXPECT_EQ(activations, int(std::size(rows)));
}

TEST_F(EntryWindow, OtherKeysKeepTheirEffect) {
    focus(edA);
    QTest::keyClicks(edA, "a1");
    EXPECT_EQ(edA->text(), "a1");
    QTest::keyClick(edA, Qt::Key_Tab);
    EXPECT_EQ(focused(), "edB");
    QTest::keyClick(edB, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "edA");
    focus(grid);
    grid->setCurrentIndex(model.index(0, 0));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    // Esc sent to edC leaves the form shown, so Esc does not close this window.
    QTest::keyClick(edC, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

// A code check that fails on leaving the field keeps the user in it, and Enter goes no
// further; a silent abort shows nothing, any other failure is shown once.
TEST_F(EntryWindow, EnterStaysInAFieldWhoseExitCheckFails) {
    // Each row's check runs on editingFinished through forms::guarded. After Enter, edA must keep
    // the focus whether the check aborts silently or throws. The hook is made per row, so the box
    // count is per row: 0 for the abort and 1 for the error.
    struct Row {
        const char* name;
        std::function<void()> check;
        size_t boxes;
    };
    const Row rows[] = {
        {"silent abort", [] { forms::abortSilently(); }, 0},
        {"error", [] { throw std::runtime_error("Família de Rendimento não encontrada"); }, 1},
    };
    for (const Row& row : rows) {
        forms::MessageHook hook;
        const auto connection = QObject::connect(edA, &QLineEdit::editingFinished, &form,
                                                 forms::guarded(&form, row.check));
        focus(edA);
        QTest::keyClicks(edA, "7");
        QTest::keyClick(edA, Qt::Key_Return);
        QObject::disconnect(connection);
        EXPECT_EQ(focused(), "edA") << row.name;
        EXPECT_EQ(hook.requests().size(), row.boxes) << row.name;
    }
}

} // namespace

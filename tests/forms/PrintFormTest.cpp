/*
 * Checks the base print form as built: its title, its fixed size with no minimize or maximize
 * hints, the three tool bar buttons' positions, captions, hints and no-focus policy, the pop-up
 * menu's actions with their shortcuts, and the print dialog's page range option. It also checks
 * that Sair hides the window and that Preview opens a TCF_Preview7 modally and leaves no preview
 * child once deferred deletions are processed.
 */
#include "PreviewReport.h"
#include "forms/C_Print_Form7.h"
#include "forms/Messages.h"
#include "forms/Task.h"
#include "forms/U_Preview7.h"
#include "support/GuiTestApplication.h"

#include <QAction>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

TEST(PrintForm, ToolBarButtonsAndMenu) {
    TCF_Print_Form7 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Relatorio");
    EXPECT_EQ(form.size(), QSize(481, 199));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Button {
        const char* name;
        int left;
        QString caption, hint;
    };
    const Button buttons[] = {
        {"B_Visualiza", 5, "&Visualiza", "Exibir o relatório em vídeo"},
        {"B_Imprime", 70, "&Imprime", "Imprimir o relatório"},
        {"B_Sair", 143, "&Sair", "Fechar a janela"},
    };
    for (const Button& expected : buttons) {
        // Buttons are looked up by object name among ToolBar1's children, so a renamed button
        // fails here.
        const auto* button = form.ToolBar1->findChild<forms::SpeedButton*>(expected.name);
        ASSERT_NE(button, nullptr) << expected.name;
        EXPECT_EQ(button->x(), expected.left) << expected.name;
        EXPECT_EQ(button->size(), QSize(65, 26)) << expected.name;
        EXPECT_EQ(button->text(), expected.caption) << expected.name;
        EXPECT_EQ(button->toolTip(), expected.hint) << expected.name;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << expected.name;
    }
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"Visualiza1", "&Visualiza", QKeySequence("Ctrl+I")},
        {"Imprime1", "&Imprime", QKeySequence("Ctrl+P")},
        {"N2", "", QKeySequence()},
        {"Sair1", "&Sair", QKeySequence("Ctrl+F4")},
    };
    // The third action, N2, is a separator with no caption or shortcut.
    const QList<QAction*> actions = form.Print_PopupMenu->actions();
    ASSERT_EQ(actions.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(actions[i]->objectName(), items[i].name);
        EXPECT_EQ(actions[i]->text(), items[i].caption) << items[i].name;
        EXPECT_EQ(actions[i]->shortcut(), items[i].shortcut) << items[i].name;
    }
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_TRUE(form.PrintDialog1->testOption(QAbstractPrintDialog::PrintPageRange));
}

TEST(PrintForm, SairClosesTheWindow) {
    TCF_Print_Form7 form;
    form.show();
    QTest::mouseClick(form.B_Sair, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(PrintForm, PreviewShowsTheReportAndReleasesTheWindow) {
    forms::MessageHook messages;
    TCF_Print_Form7 form;
    forms::testing::PreviewReport report(2);
    QString shown;
    // Every modal dialog is handed to this hook, which records its class and closes it so Preview
    // can go on.
    forms::ModalHook modal([&](QDialog& dialog) {
        shown = dialog.metaObject()->className();
        dialog.close();
    });
    // runToEnd drives the Task returned by Preview until it ends.
    forms::runToEnd(form.Preview(form.B_Visualiza, report.report, report.data()));
    EXPECT_EQ(shown, "TCF_Preview7");
    testsupport::settle();
    // After deferred deletions are processed, no preview window may remain as a child.
    EXPECT_EQ(form.findChild<TCF_Preview7*>(), nullptr);
    EXPECT_TRUE(messages.requests().empty());
}

} // namespace

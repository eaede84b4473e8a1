/*
 * Checks how the print form guards its report handler. A subclass binds a code field's exit check
 * and its own B_VisualizaClick to both buttons, and each test drives the window with clicks,
 * shortcuts, pop-up items and queued clicks. The handler appends to a log, and the tests compare
 * that log and the MessageHook's requests, so the order of entries is the order in which the
 * field's exit and each run happened. BotaoClicado is expected to be set while a run is under way
 * and cleared once it ends, whether it returns, throws, aborts or awaits a Task.
 */
#include "PendingStep.h"
#include "forms/C_Print_Form7.h"
#include "forms/HandlerGuard.h"
#include "forms/Messages.h"
#include "forms/SilentAbort.h"
#include "forms/Task.h"
#include "support/GuiTestApplication.h"

#include "dbaccess/DbError.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A report window as the module writes one: a code field with its exit check, its own
// B_VisualizaClick bound to both buttons, and a log of what ran.
class ReportWindow : public TCF_Print_Form7 {
public:
    ReportWindow() {
        edtFamilia = new QLineEdit(this);
        edtFamilia->setObjectName("edtFamilia");
        edtFamilia->setGeometry(10, 60, 100, 21);
        // The check goes through forms::guarded, so a warning-and-abort thrown from it is handled
        // by the window and not left to escape the signal; the tests expect such a failure to stop
        // the click that moved focus away.
        connect(edtFamilia, &QLineEdit::editingFinished, this,
                forms::guarded(this, [this] { edtFamiliaExit(edtFamilia); }));
        // B_Imprime gets the same handler as B_Visualiza, so only Sender's objectName tells the
        // two apart in the log.
        B_Imprime->setOnClick([this](QObject* Sender) { B_VisualizaClick(Sender); });
    }

    void B_VisualizaClick(QObject* Sender) override {
        TCF_Print_Form7::B_VisualizaClick(Sender);
        // The base handler runs first, then the line is logged; " busy" is appended only when
        // BotaoClicado is set, so every expected "busy" shows the click was marked as taken while
        // the body ran.
        log << "run " + Sender->objectName().toStdString() + (BotaoClicado ? " busy" : "");
        if (run)
            run();
        // keepClickUntilDone takes the Task so that BotaoClicado stays set until the coroutine
        // ends, not just until this handler returns.
        if (work)
            keepClickUntilDone(work());
    }

    void edtFamiliaExit(QObject* /*Sender*/) {
        log << "exit";
        if (exitCheck)
            exitCheck();
    }

    QLineEdit* edtFamilia;
    // Runs inside the handler; tests set it to throw, abort or click again while the run is in
    // progress.
    std::function<void()> run;
    // A run that waits (for a query read beside the window, an open preview) before it ends.
    std::function<forms::Task()> work;
    // May warn and abort to reject the typed code.
    std::function<void()> exitCheck;
    struct Log : std::vector<std::string> {
        Log& operator<<(const std::string& line) {
            push_back(line);
            return *this;
        }
    } log;
};

class PrintFormGuard : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        // The window must be active, with focus in the field, so that pressing a button later
        // moves focus away and fires editingFinished, which logs "exit".
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The user is typing a family code when the button is pressed.
        form.edtFamilia->setFocus();
        QTest::keyClicks(form.edtFamilia, "12");
    }

    // For the tests about the run alone: the field is left and its check logged.
    void leaveField() {
        // Taking focus from the field fires its exit now, and clearing the log drops that "exit",
        // so later clicks log only the run.
        form.setFocus();
        form.log.clear();
    }

    using Lines = std::vector<std::string>;

    // Records each message request made while the fixture lives, so tests can expect none or count
    // them.
    forms::MessageHook messages;
    ReportWindow form;
};

TEST_F(PrintFormGuard, FieldIsLeftBeforeTheReportRunsWithTheButtonAsSender) {
    struct Row {
        const char* name;
        std::function<void(ReportWindow&)> press;
        std::string sender;
    };
    const Row rows[] = {
        {"Visualiza button",
         [](ReportWindow& w) { QTest::mouseClick(w.B_Visualiza, Qt::LeftButton); }, "B_Visualiza"},
        {"Imprime button", [](ReportWindow& w) { QTest::mouseClick(w.B_Imprime, Qt::LeftButton); },
         "B_Imprime"},
        {"Ctrl+I", [](ReportWindow& w) { QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier); },
         "B_Visualiza"},
        {"Ctrl+P", [](ReportWindow& w) { QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); },
         "B_Imprime"},
    };
    // Each row types again into the field, so its exit fires again; "exit" must come before the
    // run, and the flag must be cleared after it, for every way of pressing.
    for (const Row& row : rows) {
        form.log.clear();
        form.edtFamilia->setFocus();
        QTest::keyClicks(form.edtFamilia, "3");
        row.press(form);
        EXPECT_EQ(form.log, (Lines{"exit", "run " + row.sender + " busy"})) << row.name;
        EXPECT_FALSE(form.BotaoClicado) << row.name;
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(PrintFormGuard, ExitCheckThatFailsStopsTheClick) {
    // A rejected code shows one warning and aborts silently: the run is never logged, focus stays
    // in the field and the flag is left cleared.
    form.exitCheck = [this] {
        forms::showWarning(this->form.edtFamilia,
                           "Família de Rendimento não encontrada no Sistema!");
        forms::abortSilently();
    };
    QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(form.log, Lines{"exit"});
    EXPECT_EQ(QApplication::focusWidget(), form.edtFamilia);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests().front().kind, forms::MessageKind::Warning);
    EXPECT_FALSE(form.BotaoClicado);
}

TEST_F(PrintFormGuard, ClickWhileTheReportRunsIsDropped) {
    struct Row {
        const char* name;
        std::function<void(ReportWindow&)> clickAgain;
    };
    const Row rows[] = {
        {"same button from inside", [](ReportWindow& w) { w.B_Visualiza->click(); }},
        {"other button from inside", [](ReportWindow& w) { w.B_Imprime->click(); }},
        {"pop-up item from inside", [](ReportWindow& w) { w.Imprime1->trigger(); }},
        {"queued click handled by a nested event loop",
         [](ReportWindow& w) {
             // The queued click is delivered by the nested event loop inside settle while the
             // outer run is still on the stack.
             QMetaObject::invokeMethod(w.B_Visualiza, &QAbstractButton::click,
                                       Qt::QueuedConnection);
             testsupport::settle();
         }},
    };
    // The field is left first so no "exit" entry mixes with the runs.
    leaveField();
    for (const Row& row : rows) {
        form.log.clear();
        // run clears itself before clicking again, so a re-entered handler would log without
        // recursing; the single expected line proves the inner click was dropped, and the
        // following B_Imprime click proves the flag was released.
        form.run = [&] {
            form.run = nullptr;
            row.clickAgain(form);
        };
        QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
        EXPECT_EQ(form.log, Lines{"run B_Visualiza busy"}) << row.name;
        form.log.clear();
        QTest::mouseClick(form.B_Imprime, Qt::LeftButton);
        EXPECT_EQ(form.log, Lines{"run B_Imprime busy"}) << row.name;
    }
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(PrintFormGuard, AfterAFailingRunTheNextClickRunsAgain) {
    struct Row {
        const char* name;
        std::function<void()> failure;
        size_t boxes;
    };
    // A DbError must produce one Error box carrying its text; abortSilently must produce none.
    const Row rows[] = {
        {"database error", [] { throw dbaccess::DbError("ORA-00942: tabela ou visão não existe"); },
         1},
        {"stop after a message", [] { forms::abortSilently(); }, 0},
    };
    leaveField();
    for (const Row& row : rows) {
        // A hook per row keeps the box count to that row.
        forms::MessageHook hook;
        form.log.clear();
        form.run = row.failure;
        QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
        EXPECT_FALSE(form.BotaoClicado) << row.name;
        form.run = nullptr;
        QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
        // The second click running shows the failure did not leave BotaoClicado set.
        EXPECT_EQ(form.log, (Lines{"run B_Visualiza busy", "run B_Visualiza busy"})) << row.name;
        ASSERT_EQ(hook.requests().size(), row.boxes) << row.name;
        for (const forms::MessageRequest& request : hook.requests()) {
            EXPECT_EQ(request.kind, forms::MessageKind::Error) << row.name;
            EXPECT_EQ(request.text, "ORA-00942: tabela ou visão não existe") << row.name;
        }
    }
}

// A run that waits keeps its click until it ends, however it ends: a click meanwhile is dropped,
// and a failure after the wait is told as the handler's own would be.
TEST_F(PrintFormGuard, ARunThatWaitsHoldsTheClickUntilItEnds) {
    leaveField();
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "ending well");
        forms::MessageHook hook;
        // PendingStep(pending) fills this pointer when awaited, giving the test the step it ends
        // later.
        testsupport::PendingStep* pending = nullptr;
        form.work = [&]() -> forms::Task {
            co_await testsupport::PendingStep(pending);
            if (fails)
                throw dbaccess::DbError("ORA-03113: fim de arquivo no canal de comunicação");
        };
        form.log.clear();
        QTest::mouseClick(form.B_Visualiza, Qt::LeftButton);
        // The handler has returned, but the Task is still waiting, so the click stays taken.
        EXPECT_TRUE(form.BotaoClicado);
        QTest::mouseClick(form.B_Imprime, Qt::LeftButton);
        form.Visualiza1->trigger();
        // Both the B_Imprime click and the Visualiza1 item were dropped while the run waited.
        EXPECT_EQ(form.log, Lines{"run B_Visualiza busy"});
        pending->end();
        // Ending the step and settling lets the Task resume and finish; only then is the flag
        // cleared, and a throw after the wait yields one box.
        testsupport::settle();
        EXPECT_FALSE(form.BotaoClicado);
        ASSERT_EQ(hook.requests().size(), fails ? 1u : 0u);
        if (fails) {
            EXPECT_EQ(hook.requests()[0].text, "ORA-03113: fim de arquivo no canal de comunicação");
        }
    }
    form.work = nullptr;
    QTest::mouseClick(form.B_Imprime, Qt::LeftButton);
    // The log still holds the last row's line, since it was cleared only at that row's start.
    EXPECT_EQ(form.log, (Lines{"run B_Visualiza busy", "run B_Imprime busy"}));
}

TEST_F(PrintFormGuard, CtrlF4ClosesTheWindow) {
    QTest::keyClick(&form, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

// The bindings are taken over once the window's construction is over, before it is ever
// shown: a click from code then is guarded as well.
TEST(PrintFormCreation, BindingsAreGuardedOnceConstructionIsOver) {
    forms::MessageHook messages;
    ReportWindow form;
    testsupport::settle();
    form.B_Imprime->click();
    // "busy" shows the guard also covers a click made from code, with no user or shortcut
    // involved.
    EXPECT_EQ(form.log, std::vector<std::string>{"run B_Imprime busy"});
    EXPECT_TRUE(messages.requests().empty());
}

} // namespace

// The host's calls while a report runs in one of the module's windows: the company switched,
// another report window opened, the module ended. The report's query is held inside the
// database by a gate, so each call surely comes while the query runs.

#include "data/PlantCopy.h"
#include "data/StatementGate.h"
#include "data/U_Global_Library.h"
#include "dbaccess/Query.h"
#include "forms/Messages.h"
#include "forms/ProgressWindow.h"
#include "module/core/LoadedModule.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"
#include "support/SessionWaitShown.h"

#include "controls/DBLookupComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Window = TF_RMapeamentoExpedicaoQuartosV8;

namespace {

// The module on a copy of the demo plant whose report query waits at a gate, with one report
// window opened modeless and its run started, held in the database.
class ModuleRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        StatementGate::fitTo(plant.path());
        module = std::make_unique<boundary::LoadedModule>();
        gate = StatementGate::install();
        module->syncDatabase(plant.connectionText().toLocal8Bit().constData());
        module->openReport(false);
        window = F_RMapeamentoExpedicaoQuartosV8.data();
        ASSERT_TRUE(window);
        window->cbFiltrarDataAbate->setChecked(false);
        window->cbFiltrarDataCarregamento->setChecked(false);
        gate->close();
        window->B_Visualiza->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return gate->reached(); }, 60000));
    }
    void TearDown() override {
        gate->open();
        module.reset();
    }

    // The statement stopped inside the database: it looks at the gate no more.
    void expectTheQueryStopped() const {
        const int looks = gate->looks();
        QTest::qWait(100);
        EXPECT_EQ(gate->looks(), looks) << "the report's query still runs";
    }

    static double sessionCompany() {
        dbaccess::Query query(Global_Library->DBXConnection);
        query.setText(u"SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"_s);
        query.open();
        return query.field(0).asFloat();
    }

    const forms::MessageHook messages;
    // The previews of the runs, closed as soon as shown.
    const forms::ModalHook previews{[](QDialog&) {}};
    const PlantCopy plant;
    std::unique_ptr<boundary::LoadedModule> module;
    std::shared_ptr<StatementGate> gate;
    QPointer<Window> window;
};

// LibExit stops the run, waits for its query, frees the window and only then the session.
TEST_F(ModuleRunTest, LibExitStopsTheRunAndFreesTheWindowBeforeTheSession) {
    module->exit();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Global_Library, nullptr);
    expectTheQueryStopped();
    EXPECT_TRUE(messages.requests().empty());
}

// A host that ends the module from inside the module's own modal window (a timer of the host
// firing while the report window is open modal over it, its run held in the database) has the
// windows closed at once and the rest freed as soon as the module's code has returned.
TEST_F(ModuleRunTest, LibExitFromInsideAModalWindowFreesAllOnceTheWindowHasReturned) {
    module->exit();
    module.reset();
    module = std::make_unique<boundary::LoadedModule>();
    gate = StatementGate::install();
    module->syncDatabase(plant.connectionText().toLocal8Bit().constData());
    QPointer<Window> modal;
    bool closedAtOnce = false;
    bool sessionKeptMeanwhile = false;
    const forms::ModalHook hook([&](QDialog& shown) {
        modal = static_cast<Window*>(&shown);
        modal->cbFiltrarDataAbate->setChecked(false);
        modal->cbFiltrarDataCarregamento->setChecked(false);
        gate->close();
        modal->B_Visualiza->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate->reached(); }, 60000));
        module->exit();
        closedAtOnce = !shown.isVisible();
        sessionKeptMeanwhile = Global_Library != nullptr;
    });
    module->openReport(true);
    EXPECT_EQ(hook.dialogs(), std::vector<QString>{u"F_RMapeamentoExpedicaoQuartosV8"_s});
    EXPECT_TRUE(closedAtOnce);
    EXPECT_TRUE(sessionKeptMeanwhile);
    EXPECT_TRUE(modal.isNull());
    EXPECT_EQ(Global_Library, nullptr);
    expectTheQueryStopped();
}

// SetEmpresa while the report's query runs waits for that statement, saying so, and applies
// after it: the company never changes in the middle of a statement.
TEST_F(ModuleRunTest, SetEmpresaWaitsForTheRunsStatementAndThenApplies) {
    const testsupport::WhenSessionWaitShown user([this] { gate->open(); });
    module->setEmpresa(2);
    EXPECT_TRUE(user.seen());
    EXPECT_EQ(sessionCompany(), 2.0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->BotaoClicado; }, 60000));
    EXPECT_EQ(previews.dialogs(), std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_GT(window->cds_Relatorio.recordCount(), 0);
    EXPECT_TRUE(messages.requests().empty());
}

// A second report entry while the first window's query runs opens its window once the session
// is free, its lists read, and the first run still ends with its preview.
TEST_F(ModuleRunTest, ASecondReportEntryDuringARunOpensItsWindow) {
    const testsupport::WhenSessionWaitShown user([this] { gate->open(); });
    module->openReport(false);
    const QPointer<Window> second = F_RMapeamentoExpedicaoQuartosV8.data();
    ASSERT_TRUE(second);
    EXPECT_NE(second, window);
    EXPECT_TRUE(user.seen());
    EXPECT_TRUE(second->isVisible());
    EXPECT_GT(second->cds_LinhaProducao.recordCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->BotaoClicado; }, 60000));
    EXPECT_EQ(previews.dialogs(), std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_TRUE(messages.requests().empty());
}

} // namespace

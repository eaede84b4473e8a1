// Two report windows of one session, as the host opens them modeless, each running the report
// on the one connection: their statements take turns (the second window's waits, saying so,
// while the first one's query runs), each gets its own sheet whole, and a cancel in one never
// reaches the other.

#include "GatedPlant.h"
#include "ReportWindowFixture.h"

#include "controls/DateEdit.h"
#include "forms/ProgressWindow.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"
#include "support/SessionWaitShown.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <map>

using namespace Qt::StringLiterals;
using Window = TF_RMapeamentoExpedicaoQuartosV8;

namespace {

class TwoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        opened = std::make_unique<ReportWindowOn>(plant.connectionText(),
                                                  [this] { gate = StatementGate::install(); });
        opened->show();
        first = opened->window.get();
        second = std::make_unique<Window>();
        second->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
        for (Window* w : {first, second.get()})
            filterEveryQuarter(*w);
    }
    void TearDown() override {
        gate->open();
        second.reset();
        opened.reset();
    }

    static bool ended(Window& w) {
        return QTest::qWaitFor([&] { return !w.BotaoClicado; }, 60000);
    }
    static forms::ProgressWindow* progress(Window& w) {
        return w.findChild<forms::ProgressWindow*>(u"Progresso"_s);
    }
    // The window's preview is read to its end; its pages are kept, by window.
    forms::ModalHook readPreviews() {
        return forms::ModalHook([this](QDialog& shown) {
            auto& preview = static_cast<TCF_Preview7&>(shown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.ppViewer1->isGenerating(); }, 60000));
            pages[shown.parent()] = preview.ppViewer1->pageCount();
        });
    }
    // The sheet of one run alone, to hold the runs side by side against.
    int pagesAlone() {
        const forms::ModalHook hook = readPreviews();
        clickAndWait(*first, first->B_Visualiza);
        return pages.at(first);
    }

    forms::MessageHook messages;
    GatedPlant plant;
    std::shared_ptr<StatementGate> gate;
    std::unique_ptr<ReportWindowOn> opened;
    Window* first = nullptr;
    std::unique_ptr<Window> second;
    std::map<QObject*, int> pages;
};

// Both windows run at once: the second's statements wait their turn while the first's query is
// held in the database, and both sheets come out whole.
TEST_F(TwoWindowsTest, BothRunsGiveTheirWholeSheet) {
    const int sheet = pagesAlone();
    const int rows = first->cds_Relatorio.recordCount();
    pages.clear();
    gate->close();
    const forms::ModalHook hook = readPreviews();
    first->B_Visualiza->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return gate->reached(); }, 60000));
    const testsupport::WhenSessionWaitShown user([this] { gate->open(); });
    second->B_Visualiza->click();
    EXPECT_TRUE(user.seen());
    ASSERT_TRUE(ended(*first) && ended(*second));
    EXPECT_EQ(pages, (std::map<QObject*, int>{{first, sheet}, {second.get(), sheet}}));
    EXPECT_EQ(second->cds_Relatorio.recordCount(), rows);
    EXPECT_TRUE(messages.requests().empty());
}

// Cancelar in the first window stops its query alone; the second window's run, which waited
// its turn, reads its quarters whole once the first has stopped.
TEST_F(TwoWindowsTest, ACancelInOneWindowLeavesTheOtherWhole) {
    const int sheet = pagesAlone();
    pages.clear();
    gate->close();
    const forms::ModalHook hook = readPreviews();
    first->B_Visualiza->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return gate->reached(); }, 60000));
    bool gateForcedOpen = false;
    const testsupport::WhenSessionWaitShown user([&] {
        gate->close();
        progress(*first)->cancelButton()->click();
        // Should the cancel not reach the query, the test ends a minute later all the same.
        QTimer::singleShot(60000, second.get(), [&] {
            gateForcedOpen = true;
            gate->open();
        });
    });
    second->B_Visualiza->click();
    EXPECT_TRUE(user.seen());
    ASSERT_TRUE(ended(*first));
    EXPECT_FALSE(gateForcedOpen) << "the first window's query was never stopped";
    EXPECT_FALSE(first->cds_Relatorio.isActive());
    // The second run has its turn now: its query comes to the gate in turn.
    ASSERT_TRUE(QTest::qWaitFor([this] { return gate->reached(); }, 60000));
    EXPECT_TRUE(second->BotaoClicado);
    gate->open();
    ASSERT_TRUE(ended(*second));
    EXPECT_EQ(pages, (std::map<QObject*, int>{{second.get(), sheet}}));
    EXPECT_TRUE(messages.requests().empty());
}

} // namespace

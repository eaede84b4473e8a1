// Work done beside a window: the window's task waits for it without holding the event loop,
// the user sees what it does once it lasts, may stop it, and meets no other window meanwhile.

#include "forms/BackgroundWork.h"
#include "forms/ProgressWindow.h"
#include "forms/SilentAbort.h"
#include "forms/Task.h"
#include "support/GuiTestApplication.h"

#include "dbaccess/DbError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A work that goes on until the test releases it or the stop comes, at most a minute.
class HeldWork {
public:
    void operator()(const forms::ProgressText& say) {
        say(QStringLiteral("Lendo a linha 7"));
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!released && !stopped && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        ended = true;
    }
    void stop() {
        ++stops;
        stopped = true;
    }

    std::atomic<bool> released = false;
    std::atomic<bool> stopped = false;
    std::atomic<bool> ended = false;
    int stops = 0;
};

forms::Task waitFor(QWidget* window, HeldWork& work) {
    forms::BackgroundWork reading(
        window, QStringLiteral("Lendo"), [&work](const forms::ProgressText& say) { work(say); },
        [&work] { work.stop(); });
    co_await reading;
}

// A window with a field, waiting for work done beside it.
class WaitingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 120);
        field = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }
    void TearDown() override { work.released = true; }

    forms::ProgressWindow* progress() const {
        return window.findChild<forms::ProgressWindow*>(QStringLiteral("Progresso"));
    }
    bool progressShown() const { return progress() && progress()->isVisible(); }
    QPushButton* cancelButton() const { return progress()->cancelButton(); }

    QDialog window;
    QLineEdit* field = nullptr;
    HeldWork work;
};

TEST_F(WaitingWindow, AQuickWorkShowsNothingAndItsResultOrFailureComesBack) {
    int answer = 0;
    forms::runToEnd([&]() -> forms::Task {
        forms::BackgroundWork adding(
            &window, QStringLiteral("Somando"), [&](const forms::ProgressText&) { answer = 42; },
            [] {});
        co_await adding;
    }());
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(progress(), nullptr);

    EXPECT_THROW(forms::runToEnd([&]() -> forms::Task {
                     forms::BackgroundWork reading(
                         &window, QStringLiteral("Lendo"),
                         [](const forms::ProgressText&) { throw dbaccess::DbError("ORA-03113"); },
                         [] {});
                     co_await reading;
                 }()),
                 dbaccess::DbError);
}

// The task gives the event loop back while it waits: whoever started it goes on at once, and
// other work of the program is done meanwhile.
TEST_F(WaitingWindow, TheWaitHoldsNoEventLoop) {
    forms::Task waiting = waitFor(&window, work);
    EXPECT_FALSE(waiting.isDone());
    bool otherWorkDone = false;
    QTimer::singleShot(0, [&] { otherWorkDone = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return otherWorkDone; }, 10000));
    EXPECT_FALSE(waiting.isDone());
    work.released = true;
    forms::runToEnd(std::move(waiting));
    EXPECT_TRUE(work.ended);
    EXPECT_EQ(work.stops, 0);
}

// A query of a few milliseconds shows nothing; a longer one says what it does, and the
// pointer is busy until it ends.
TEST_F(WaitingWindow, TheProgressShowsOnlyAfterItsDelayAndThePointerComesBack) {
    QElapsedTimer clock;
    clock.start();
    forms::Task waiting = waitFor(&window, work);
    ASSERT_NE(progress(), nullptr);
    EXPECT_FALSE(progress()->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    qint64 shownAfterMs = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (progressShown() && shownAfterMs < 0)
                shownAfterMs = clock.elapsed();
            return shownAfterMs >= 0;
        },
        10000));
    EXPECT_GE(shownAfterMs, forms::ProgressWindow::ShowDelayMs);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return progress()->doing()->text() == QStringLiteral("Lendo a linha 7"); }));
    work.released = true;
    forms::runToEnd(std::move(waiting));
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A worker that says what it does page by page (a month has thousands of pages): the window
// shows the latest words, changing a few times on the way rather than once a page; once
// Cancelar is pressed, "Cancelando..." stays whatever the worker still says.
TEST_F(WaitingWindow, AWorkersManyWordsShowTheLatestInFewChanges) {
    std::atomic<bool> go = false;
    std::atomic<bool> saidAll = false;
    std::atomic<bool> stopped = false;
    std::atomic<bool> saidAfterStop = false;
    std::atomic<bool> released = false;
    constexpr int Pages = 300;
    forms::Task waiting = [&]() -> forms::Task {
        forms::BackgroundWork paging(
            &window, QStringLiteral("Gerando"),
            [&](const forms::ProgressText& say) {
                const auto deadline = std::chrono::steady_clock::now() + 60s;
                while (!go && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(1ms);
                for (int page = 1; page <= Pages; ++page) {
                    say(QStringLiteral("Página %1").arg(page));
                    std::this_thread::sleep_for(1ms);
                }
                saidAll = true;
                while (!stopped && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(1ms);
                say(QStringLiteral("Página depois"));
                saidAfterStop = true;
                while (!released && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(1ms);
            },
            [&] { stopped = true; });
        co_await paging;
    }();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progressShown(); }, 10000));
    QLabel* words = progress()->doing();
    // The words as the label holds them at every turn of the event loop.
    QStringList seen;
    QTimer everyTurn;
    QObject::connect(&everyTurn, &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.back() != words->text())
            seen << words->text();
    });
    everyTurn.start(0);
    go = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return saidAll.load(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return words->text() == QStringLiteral("Página %1").arg(Pages); }, 10000))
        << words->text().toStdString();
    everyTurn.stop();
    EXPECT_LE(seen.size(), Pages / 10) << seen.join(u", ").toStdString();

    cancelButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saidAfterStop.load(); }, 60000));
    QTest::qWait(200);
    EXPECT_EQ(words->text(), QStringLiteral("Cancelando..."));
    released = true;
    EXPECT_THROW(forms::runToEnd(std::move(waiting)), forms::SilentAbort);
}

// Cancelar asks the work to stop once; a second click does nothing more, and the task ends
// quietly once the work has ended.
TEST_F(WaitingWindow, CancelStopsTheWorkOnceAndEndsQuietly) {
    forms::Task waiting = waitFor(&window, work);
    ASSERT_TRUE(QTest::qWaitFor([&] { return progressShown(); }, 10000));
    cancelButton()->click();
    cancelButton()->click();
    EXPECT_EQ(work.stops, 1);
    EXPECT_FALSE(cancelButton()->isEnabled());
    EXPECT_EQ(progress()->doing()->text(), QStringLiteral("Cancelando..."));
    EXPECT_THROW(forms::runToEnd(std::move(waiting)), forms::SilentAbort);
    EXPECT_TRUE(work.ended);
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Esc and the progress window's close box are its Cancelar.
TEST_F(WaitingWindow, EscAndTheCloseBoxCancel) {
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> ways{
        {"Esc", [](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"close box",
         [](QDialog& shown) {
             QCloseEvent close;
             QApplication::sendEvent(&shown, &close);
         }},
    };
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        HeldWork held;
        forms::Task waiting = waitFor(&window, held);
        ASSERT_TRUE(QTest::qWaitFor([&] { return progressShown(); }, 10000));
        cancel(*progress());
        EXPECT_THROW(forms::runToEnd(std::move(waiting)), forms::SilentAbort);
        EXPECT_EQ(held.stops, 1);
    }
}

// While the work runs, nothing the user does reaches the program's windows but the progress.
TEST_F(WaitingWindow, InputReachesOnlyTheProgressWindow) {
    QDialog other;
    auto* otherField = new QLineEdit(&other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    forms::Task waiting = waitFor(&window, work);
    QTest::keyClicks(field, "abc");
    QTest::keyClicks(otherField, "abc");
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(otherField->text(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return progressShown(); }, 10000));
    QTest::mouseClick(cancelButton(), Qt::LeftButton);
    EXPECT_EQ(work.stops, 1);
    EXPECT_THROW(forms::runToEnd(std::move(waiting)), forms::SilentAbort);
    QTest::keyClicks(field, "ok");
    EXPECT_EQ(field->text(), QStringLiteral("ok"));
}

// A task abandoned while its work runs (its window freed, the module closing) stops the work
// and waits for it: nothing is left running on what the window owned.
TEST_F(WaitingWindow, AnAbandonedTaskStopsItsWorkAndWaitsForIt) {
    {
        forms::Task waiting = waitFor(&window, work);
        ASSERT_FALSE(waiting.isDone());
    }
    EXPECT_EQ(work.stops, 1);
    EXPECT_TRUE(work.ended);
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    testsupport::settle();
}

} // namespace

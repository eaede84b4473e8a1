#include "forms/BackgroundWork.h"
#include "forms/SilentAbort.h"
#include "support/GuiTestApplication.h"

#include "dbaccess/DbError.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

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

    QDialog* progress() const { return window.findChild<QDialog*>(QStringLiteral("Progresso")); }

    QDialog window;
    QLineEdit* field = nullptr;
};

TEST_F(WaitingWindow, AQuickWorkShowsNothingAndItsFailureComesBack) {
    int answer = 0;
    forms::runInBackground(
        &window, QStringLiteral("Somando"), [&](const forms::ProgressText&) { answer = 42; },
        [] {});
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(progress(), nullptr);

    EXPECT_THROW(forms::runInBackground(
                     &window, QStringLiteral("Lendo"),
                     [](const forms::ProgressText&) { throw dbaccess::DbError("ORA-03113"); },
                     [] {}),
                 dbaccess::DbError);
}

// A long work says what it does and can be cancelled; meanwhile the window's field takes no
// keys, so nothing the user does there meets the work.
TEST_F(WaitingWindow, ALongWorkSaysWhatItDoesTakesNoInputAndCanBeCancelled) {
    std::atomic<bool> stop = false;
    int stops = 0;
    QString said;
    QTimer::singleShot(10, [&] { QTest::keyClicks(field, "abc"); });
    QTimer::singleShot(20, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress() && progress()->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            said = progress()->findChild<QLabel*>(QStringLiteral("L_Status"))->text();
            return said == QStringLiteral("Lendo a linha 7");
        }));
        progress()->findChild<QPushButton*>(QStringLiteral("B_Cancela"))->click();
    });
    EXPECT_THROW(forms::runInBackground(
                     &window, QStringLiteral("Lendo"),
                     [&](const forms::ProgressText& say) {
                         say(QStringLiteral("Lendo a linha 7"));
                         while (!stop)
                             std::this_thread::sleep_for(5ms);
                     },
                     [&] {
                         ++stops;
                         stop = true;
                     }),
                 forms::SilentAbort);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(said, QStringLiteral("Lendo a linha 7"));
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(progress(), nullptr);
    // The window takes keys again.
    QTest::keyClicks(field, "ok");
    EXPECT_EQ(field->text(), QStringLiteral("ok"));
}

} // namespace

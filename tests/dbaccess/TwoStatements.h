#pragma once

#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace testsupport {

// Two windows' statements on one connection, each on a thread of its own: `endless` never ends
// unless stopped, `quick` answers one row. The quick one waits its turn while the endless one
// runs; cancelling it while it waits stops it alone; cancelling the endless one stops it alone,
// and the quick one then runs and answers. `cancelledMessage` is a part of what the driver says
// of a statement it stopped.
inline void expectTurnsAndOwnCancels(dbaccess::Connection& connection, const QString& endless,
                                     const QString& quick, const QString& cancelledMessage) {
    using namespace std::chrono_literals;
    const auto waitUntil = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        return done();
    };
    struct Run {
        std::shared_ptr<dbaccess::Cancellation> cancellation =
            std::make_shared<dbaccess::Cancellation>();
        std::atomic<bool> started = false;
        std::atomic<bool> ended = false;
        QString failure;
        int rows = -1;
        std::thread thread;

        void start(dbaccess::Connection& on, const QString& sql) {
            thread = std::thread([this, &on, sql] {
                dbaccess::Query query(on);
                query.setCancellation(cancellation);
                query.setText(sql);
                started = true;
                try {
                    query.open();
                    rows = query.recordCount();
                } catch (const dbaccess::DbError& error) {
                    failure = error.message();
                }
                ended = true;
            });
        }
        ~Run() {
            cancellation->cancel();
            if (thread.joinable())
                thread.join();
        }
    };

    Run running;
    running.start(connection, endless);
    ASSERT_TRUE(waitUntil([&] { return running.started.load(); }));
    // Long enough for the statement to be under way in the driver.
    std::this_thread::sleep_for(200ms);

    Run stoppedWhileWaiting;
    stoppedWhileWaiting.start(connection, quick);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(stoppedWhileWaiting.ended) << "a statement ran beside another on one connection";
    stoppedWhileWaiting.cancellation->cancel();
    ASSERT_TRUE(waitUntil([&] { return stoppedWhileWaiting.ended.load(); }));
    EXPECT_EQ(stoppedWhileWaiting.failure, dbaccess::interruptedMessage());
    EXPECT_FALSE(running.ended) << "a cancel reached another statement";

    Run waiting;
    waiting.start(connection, quick);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(waiting.ended);
    running.cancellation->cancel();
    ASSERT_TRUE(waitUntil([&] { return running.ended && waiting.ended; }));
    EXPECT_TRUE(running.failure.contains(cancelledMessage)) << running.failure.toStdString();
    EXPECT_EQ(waiting.failure, QString());
    EXPECT_EQ(waiting.rows, 1);
}

} // namespace testsupport

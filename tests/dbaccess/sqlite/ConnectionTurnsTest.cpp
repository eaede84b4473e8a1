// Several windows' statements on the module's one connection: each waits its turn, and a cancel
// stops the statement of whoever asked, never another's.

#include "DatabaseFile.h"
#include "dbaccess/TwoStatements.h"

#include "dbaccess/Query.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace dbaccess::sqlite::test {

namespace {

const QStringList familias{
    QStringLiteral(R"(CREATE TABLE "ZELTA_PCP.FAMILIA"(CODIGO NUMBER(6), DESCRICAO VARCHAR2(60)))"),
    QStringLiteral(R"(INSERT INTO "ZELTA_PCP.FAMILIA" VALUES (1, 'Dianteiro'), (2, 'Traseiro'),
                      (3, 'Ponta de agulha'), (12, 'Acém'))"),
};

// Four rows to the 25th power: it ends only when it is stopped.
QString endlessCount() {
    QStringList copies;
    for (int copy = 0; copy < 25; ++copy)
        copies << QStringLiteral("ZELTA_PCP.FAMILIA F%1").arg(copy);
    return QStringLiteral("SELECT COUNT(*) N FROM ") + copies.join(u", ");
}

TEST(ConnectionTurns, StatementsTakeTurnsAndACancelStopsOnlyItsOwn) {
    const DatabaseFile file(familias);
    Connection connection;
    connection.setDatabase(file.path());
    connection.open();
    testsupport::expectTurnsAndOwnCancels(
        connection, endlessCount(), QStringLiteral("SELECT 1 N FROM DUAL"), interruptedMessage());
}

// Closing the connection (the module ending) stops the statement still running on it and waits
// for it, so nothing reads a session that is gone.
TEST(ConnectionTurns, ClosingStopsTheStatementStillRunning) {
    using namespace std::chrono_literals;
    const DatabaseFile file(familias);
    Connection connection;
    connection.setDatabase(file.path());
    connection.open();
    const auto cancellation = std::make_shared<Cancellation>();
    std::atomic<bool> started = false;
    QString failure;
    std::thread running([&] {
        Query query(connection);
        query.setCancellation(cancellation);
        query.setText(endlessCount());
        started = true;
        try {
            query.open();
        } catch (const DbError& error) {
            failure = error.message();
        }
    });
    while (!started)
        std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(200ms);
    // Should the close not stop it, the statement is stopped a minute later all the same.
    std::atomic<bool> closed = false;
    std::atomic<bool> stoppedByTheTest = false;
    std::thread safety([&] {
        const auto deadline = std::chrono::steady_clock::now() + 1min;
        while (!closed && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        if (!closed) {
            stoppedByTheTest = true;
            cancellation->cancel();
        }
    });
    connection.close();
    closed = true;
    running.join();
    safety.join();
    EXPECT_EQ(failure, interruptedMessage());
    EXPECT_FALSE(stoppedByTheTest) << "closing waited for the statement without stopping it";
    EXPECT_FALSE(connection.isOpen());
}

} // namespace

} // namespace dbaccess::sqlite::test

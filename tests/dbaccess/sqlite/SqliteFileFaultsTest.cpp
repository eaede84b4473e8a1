// The embedded database on a bad day: its file removed, replaced, cut short, damaged or made
// unreadable while a session has it open, or locked by another program that writes in it.

#include "DatabaseFile.h"
#include "InstalledExtension.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"
#include "dbaccess/sqlite/LockWait.h"
#include "dbaccess/sqlite/SqliteSession.h"
#include "support/AsOrdinaryUser.h"
#include "support/ErrorOf.h"
#include "support/Uncancelled.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace dbaccess::sqlite::test {

namespace {

using testsupport::errorOf;

// 2000 rows with ID 1 to 2000, so totals reads 2000 rows with a sum of 2000 × 2001 / 2 = 2001000.
const QStringList shipments{
    QStringLiteral("CREATE TABLE \"ZELTA_PCP.QUARTEIO\"(ID NUMBER(10), PESO NUMBER(12,3), "
                   "OBS VARCHAR2(60))"),
    QStringLiteral("INSERT INTO \"ZELTA_PCP.QUARTEIO\" WITH RECURSIVE n(i) AS "
                   "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                   "SELECT i, i * 1.5, 'quarto traseiro da carcaça ' || i FROM n"),
};

const QString totals = QStringLiteral("SELECT COUNT(*) N, SUM(ID) S FROM ZELTA_PCP.QUARTEIO");

// Gives an empty array when the file cannot be opened.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE ends only this void function on failure, and the test goes on with the file
// unwritten.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Shortens the file in place by the given number of bytes through POSIX truncate. The ASSERT fails
// the test if truncate reports an error.
void cutShort(const QString& path, qint64 bytes) {
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), QFileInfo(path).size() - bytes), 0);
}

// The rows the file answers, as "count sum".
QString totalsOf(Connection& connection) {
    // Opens the totals query on the connection and joins its two fields with a space, as in '2000
    // 2001000'.
    Query query(connection);
    query.setText(totals);
    query.open();
    return query.field(0).asString() + u' ' + query.field(1).asString();
}

// One way to spoil the file, applied to its path, with the text its message must contain.
struct FileFault {
    const char* name;
    std::function<void(const QString& path)> apply;
    const char* reason;
    // What a statement running when the fault strikes says, when SQLite finds it first.
    const char* reasonDuringStatement = nullptr;
    // Set for the fault whose check must run inside an AsOrdinaryUser scope.
    bool asOrdinaryUser = false;
};

// Each entry is applied to the path of a file that a session already has open.
const FileFault fileFaults[] = {
    {"removed", [](const QString& path) { QFile::remove(path); }, "o arquivo foi removido"},
    {"replaced by a copy",
     [](const QString& path) {
         // The copy has the same bytes, but it is a new file renamed over the old path.
         QFile::copy(path, path + QStringLiteral(".new"));
         ::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                  QFile::encodeName(path).constData());
     },
     "o arquivo foi substituído por outro"},
    {"replaced by a folder",
     [](const QString& path) {
         QFile::remove(path);
         // A folder now stands at the path where the file was.
         QDir().mkdir(path);
     },
     "é uma pasta, não um arquivo"},
    {"cut inside its last page", [](const QString& path) { cutShort(path, 100); },
     "o arquivo está incompleto"},
    {"cut by whole pages", [](const QString& path) { cutShort(path, 3 * 4096); },
     "mas o banco de dados ocupa", "o arquivo está danificado (database disk image is malformed)"},
    {"header damaged",
     [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // Two bytes are overwritten at offset 16 of the file's header.
         file.seek(16);
         file.write("\x03\xE8", 2);
     },
     "o cabeçalho do arquivo está danificado"},
    {"made unreadable",
     [](const QString& path) { QFile::setPermissions(path, QFileDevice::Permissions()); },
     "sem permissão para ler o arquivo", nullptr, true},
};

// Runs an action of the test at the start of the next statement of a session, after the
// session has checked its file: a fault that strikes while the statement runs.
class FaultDuringStatement : public SqliteExtension {
public:
    // The hooks other than statementStarting do nothing, so the extension affects a session only
    // through its action.
    void openSession(sqlite3*, const ConnectSettings&) override {}
    void setRole(sqlite3*, const QString&, const QString&) override {}
    // std::exchange clears action before calling it, so it runs only once, on the first statement
    // to start. A statement the action itself might start finds nothing left to run.
    void statementStarting(sqlite3*) override {
        if (action)
            std::exchange(action, nullptr)();
    }
    void statementFinished(sqlite3*) override {}
    QString fixedDate(sqlite3*) override { return {}; }

    // Set by the test after the session is open; while empty, statements start untouched.
    std::function<void()> action;
};

// Another program's connection to the same file, closed when it goes.
class OtherProgram {
public:
    // Opens its own raw SQLite connection to the file. A failure is recorded as a test failure but
    // does not stop the test.
    explicit OtherProgram(const QString& path) {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
            ADD_FAILURE() << "the other program could not open " << path.toStdString();
    }
    ~OtherProgram() { sqlite3_close(m_db); }
    // Copying is deleted, since two copies would close the same handle.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // sqlite3_exec runs every statement in the text, so BEGIN and a DELETE can go in one call. It
    // returns true only when all of them succeed.
    bool run(const char* sql) {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* m_db = nullptr;
};

std::unique_ptr<DriverSession> sessionOn(const DatabaseFile& file) {
    ConnectSettings settings;
    settings.database = file.path();
    return openSession(settings);
}

} // namespace

// For each fault, a connection reads the totals, the fault strikes, and the next query must fail
// with a message that names the file, the fault's reason and the need to reopen. The file is then
// restored from its saved bytes, and the reopened connection reads the totals again.
TEST(SqliteFileFaults, TheNextStatementSaysWhatHappenedToTheFileAndAReopenedSessionWorks) {
    for (const FileFault& fault : fileFaults) {
        SCOPED_TRACE(fault.name);
        const DatabaseFile file(shipments);
        const QByteArray whole = readFile(file.path());
        Connection connection;
        connection.setDatabase(file.path());
        connection.open();
        ASSERT_EQ(totalsOf(connection), QStringLiteral("2000 2001000"));

        fault.apply(file.path());
        QString message;
        if (fault.asOrdinaryUser) {
            // Others get execute permission on the directory, so the file's cleared permissions,
            // not the folder's, are what stop the ordinary user.
            QFile::setPermissions(file.dir().path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ExeOther);
            const AsOrdinaryUser user;
            message = errorOf([&] { totalsOf(connection); });
        } else {
            message = errorOf([&] { totalsOf(connection); });
        }
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("O banco de dados \"%1\" não pode mais ser usado: ").arg(file.path())))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(fault.reason))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("A conexão precisa ser aberta de novo.")));

        // rmdir undoes the folder fault and remove undoes the others, so writeFile can put the
        // original bytes back at the path.
        QDir().rmdir(file.path());
        QFile::remove(file.path());
        writeFile(file.path(), whole);
        // The connection is closed and opened again, since the message says it must be reopened.
        connection.close();
        connection.open();
        EXPECT_EQ(totalsOf(connection), QStringLiteral("2000 2001000"));
    }
}

// What a statement read from a file removed or cut short under it is never handed on.
TEST(SqliteFileFaults, AStatementDuringWhichTheFileChangesFailsInsteadOfAnswering) {
    for (const FileFault& fault : fileFaults) {
        // The permission fault is left out, as its check needs the AsOrdinaryUser scope around the
        // statement.
        if (fault.asOrdinaryUser)
            continue;
        SCOPED_TRACE(fault.name);
        const DatabaseFile file(shipments);
        const auto extension = std::make_shared<FaultDuringStatement>();
        const InstalledExtension installed(extension);
        const auto session = sessionOn(file);
        // The action is set only after the session is open, so the fault strikes during the query
        // below.
        extension->action = [&] { fault.apply(file.path()); };
        const QString message =
            errorOf([&] { session->query(totals, Params(), testsupport::uncancelled()); });
        // The whole-pages cut is reported as malformed when SQLite meets it in the middle of a
        // statement, so its reasonDuringStatement is expected instead.
        const char* reason =
            fault.reasonDuringStatement ? fault.reasonDuringStatement : fault.reason;
        EXPECT_TRUE(message.contains(QString::fromUtf8(reason))) << message.toStdString();
    }
}

TEST(SqliteFileFaults, AFileLockedByAnotherWriterIsWaitedForABoundedTimeThenSaidSo) {
    const DatabaseFile file(shipments);
    const auto session = sessionOn(file);
    OtherProgram other(file.path());
    // BEGIN EXCLUSIVE holds the file's lock until ROLLBACK, so the session's read cannot go ahead.
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));
    const QString message =
        errorOf([&] { session->query(totals, Params(), testsupport::uncancelled()); });
    // The message names the file and the 5 seconds waited.
    EXPECT_EQ(message.toStdString(),
              QStringLiteral("Não foi possível usar o banco de dados \"%1\": o arquivo está "
                             "bloqueado por outro programa que grava nele (esperou 5 segundos); "
                             "tente de novo quando ele terminar")
                  .arg(file.path())
                  .toStdString());

    // The writer done, the same session reads again.
    ASSERT_TRUE(other.run("ROLLBACK"));
    EXPECT_EQ(session->query(totals, Params(), testsupport::uncancelled()).value(0, 0).toInt(),
              2000);
}

// The user's cancel does not wait for the other program: the statement stops at once.
TEST(SqliteFileFaults, ACancelEndsTheWaitForALockedFile) {
    const DatabaseFile file(shipments);
    const auto session = sessionOn(file);
    OtherProgram other(file.path());
    ASSERT_TRUE(other.run("BEGIN EXCLUSIVE"));

    // The cancel arrives after 100 ms. The whole query must end before lockWaitMs, the bounded
    // wait, has passed.
    const auto started = std::chrono::steady_clock::now();
    Cancellation cancellation;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancellation.cancel();
    });
    const QString message = errorOf([&] { session->query(totals, Params(), cancellation); });
    canceller.join();
    // The message is exactly the one for an interrupted statement.
    EXPECT_EQ(message, interruptedMessage());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(lockWaitMs));
}

// A writer that has not committed yet does not keep readers out; they read what was committed.
TEST(SqliteFileFaults, ReadsGoOnWhileAnotherProgramWritesAndSeeOnlyWhatItCommitted) {
    const DatabaseFile file(shipments);
    const auto session = sessionOn(file);
    OtherProgram other(file.path());
    // The delete of IDs 11 to 2000 is not committed yet, so the session still counts 2000.
    ASSERT_TRUE(other.run("BEGIN IMMEDIATE; DELETE FROM \"ZELTA_PCP.QUARTEIO\" WHERE ID > 10"));
    EXPECT_EQ(session->query(totals, Params(), testsupport::uncancelled()).value(0, 0).toInt(),
              2000);
    ASSERT_TRUE(other.run("COMMIT"));
    // After the commit only IDs 1 to 10 remain.
    EXPECT_EQ(session->query(totals, Params(), testsupport::uncancelled()).value(0, 0).toInt(), 10);
}

} // namespace dbaccess::sqlite::test

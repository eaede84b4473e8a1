#include "SqliteDatabase.h"

#include "DatabaseFileCheck.h"
#include "LockWait.h"
#include "SqliteError.h"
#include "dbaccess/DbError.h"

#include <sqlite3.h>

namespace dbaccess::sqlite {

namespace {

const QLatin1String sqlitePrefix("sqlite:");

[[noreturn]] void throwOpenError(const QString& path, const QString& reason) {
    throw DbError(
        QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2").arg(path, reason));
}

// Reading the schema makes SQLite check the schema pages and put right a file that a writer
// left half-way through a commit.
void checkReadable(sqlite3* db, const QString& path) {
    const int rc =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throwOpenError(path, sqliteFailureReason(db));
}

} // namespace

void DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

QString databaseFilePath(const QString& databaseName) {
    if (databaseName.startsWith(sqlitePrefix, Qt::CaseInsensitive))
        return databaseName.mid(sqlitePrefix.size());
    return databaseName;
}

DatabaseHandle openDatabaseFile(const QString& databaseName) {
    const QString path = databaseFilePath(databaseName);
    if (const std::optional<QString> problem = pathProblem(path))
        throwOpenError(path, *problem);

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DatabaseHandle db(raw);
    if (rc != SQLITE_OK)
        throwOpenError(path,
                       raw ? sqliteFailureReason(raw) : QString::fromUtf8(sqlite3_errstr(rc)));
    // SQLite would answer from a file cut short with rows missing or null: the file it has
    // just opened is checked before it reads any page of it.
    if (const std::optional<QString> problem = openFileProblem(db.get(), path))
        throwOpenError(path, *problem);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db.get(), lockWaitMs);
    checkReadable(db.get(), path);
    return db;
}

} // namespace dbaccess::sqlite

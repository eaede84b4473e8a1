#include "SqliteDatabase.h"

#include "dbaccess/DbError.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace dbaccess::sqlite {

namespace {

// Another session writing the same file holds its lock for a moment only.
constexpr int busyTimeoutMs = 5000;

const QLatin1String sqlitePrefix("sqlite:");

[[noreturn]] void throwOpenError(const QString& path, const QString& reason) {
    throw DbError(QStringLiteral("Cannot open the embedded database \"%1\": %2").arg(path, reason));
}

// Reading the schema makes SQLite check the file header and the schema pages, which is
// where a file that is not a database, or a truncated one, shows at once.
void checkReadable(sqlite3* db, const QString& path) {
    const int rc =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throwOpenError(path, QString::fromUtf8(sqlite3_errmsg(db)));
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
    const QFileInfo file(path);
    if (!file.exists())
        throwOpenError(path, QStringLiteral("the file does not exist"));
    if (!file.isFile())
        throwOpenError(path, QStringLiteral("it is not a file"));
    // SQLite takes an empty file for an empty database; here it is always a mistake.
    if (file.size() == 0)
        throwOpenError(path, QStringLiteral("the file is empty, not an SQLite database"));

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DatabaseHandle db(raw);
    if (rc != SQLITE_OK)
        throwOpenError(path, QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);
    checkReadable(db.get(), path);
    return db;
}

} // namespace dbaccess::sqlite

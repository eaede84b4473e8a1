#include "DatabaseFile.h"

#include "dbaccess/sqlite/SqliteDatabase.h"
#include "dbaccess/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace dbaccess::sqlite::test {

DatabaseFile::DatabaseFile(const QStringList& statements) {
    // A file with no table yet is still a database: give it its header.
    execute(QStringList{QStringLiteral("PRAGMA user_version = 1")} + statements);
}

void DatabaseFile::execute(const QStringList& statements) const {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    const DatabaseHandle db(raw);
    for (const QString& statement : statements)
        SqliteStatement(db.get(), statement).run();
}

} // namespace dbaccess::sqlite::test

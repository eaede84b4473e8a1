#pragma once

#include "DatabaseFileCheck.h"

#include <QString>

struct sqlite3;

namespace dbaccess::sqlite {

// The database file of an open session. SQLite keeps reading a file removed or replaced while
// it is open, and answers from pages it still holds when the file is cut short, so the
// session asks before and after each statement whether the file is still the one it opened,
// whole and readable.
class DatabaseFileWatch {
public:
    // Remembers the file now at the path: the file the session has just opened on `db`.
    DatabaseFileWatch(sqlite3* db, QString path);

    // Throws DbError saying what happened to the file since the session opened it.
    void check() const;

private:
    sqlite3* m_db;
    QString m_path;
    DatabaseFileIdentity m_identity;
};

} // namespace dbaccess::sqlite

#pragma once

#include <QString>
#include <memory>

struct sqlite3;

namespace dbaccess::sqlite {

struct DatabaseCloser {
    void operator()(sqlite3* db) const;
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

// The file that a database name ("PATH" or "sqlite:PATH") designates.
QString databaseFilePath(const QString& databaseName);

// Opens an existing embedded database file for reading and writing. Never creates a file:
// a missing file, a file that is not an SQLite database or a damaged one throws DbError.
// A file cut short or damaged is refused before SQLite reads it. Double-quoted text is
// always a name, never a string, and a locked file is waited for a bounded time.
DatabaseHandle openDatabaseFile(const QString& databaseName);

} // namespace dbaccess::sqlite

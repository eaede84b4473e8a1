#pragma once

#include <QString>

struct sqlite3;

namespace dbaccess::sqlite {

// Throws the DbError for the last failure on the handle. Messages that the runtime
// functions raised in Oracle's words ("ORA-01722: invalid number") pass unchanged.
[[noreturn]] void throwSqliteError(sqlite3* db);

} // namespace dbaccess::sqlite

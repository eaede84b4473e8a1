#pragma once

#include <QString>

struct sqlite3;

namespace dbaccess::sqlite {

// Throws the DbError for the last failure on the handle. Messages that the runtime
// functions raised in Oracle's words ("ORA-01722: invalid number") pass unchanged; a table
// that does not exist, or that the session may not read, is Oracle's ORA-00942; a file
// locked, damaged or failing to read is said so, naming the file.
[[noreturn]] void throwSqliteError(sqlite3* db);

// Oracle's message for a table or view that does not exist, or that the session may not see
// ("ORA-00942: a tabela ou visão não existe (<detail>)").
QString missingTableMessage(const QString& detail);

// Why the last operation on the handle failed, in the words of a message that names the file
// first ("o arquivo está danificado (...)").
QString sqliteFailureReason(sqlite3* db);

} // namespace dbaccess::sqlite

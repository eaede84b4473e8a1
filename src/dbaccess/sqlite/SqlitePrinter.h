#pragma once

#include "OracleAst.h"
#include "Translation.h"

namespace dbaccess::sqlite {

// Writes a resolved statement as SQLite SQL: tables "SCHEMA.NAME", parameters ?N, (+) marks
// as LEFT JOINs, Oracle's functions and operators as the runtime functions of the embedded
// driver (ora_concat, ora_to_number, ...), NULLs ordered as Oracle orders them, and every
// result column named as Oracle names it.
Translation printForSqlite(const Statement& statement);

} // namespace dbaccess::sqlite

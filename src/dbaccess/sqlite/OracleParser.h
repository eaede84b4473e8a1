#pragma once

#include "OracleAst.h"

#include <QString>

namespace dbaccess::sqlite {

// Parses one statement of the Oracle subset the module sends: a select (with UNION ALL,
// derived tables, (+) marks), an anonymous block of procedure calls, or SET ROLE. Anything
// else throws DbError naming the construct and its line and column; a SET ROLE error never
// repeats any of the statement's text.
Statement parseOracleStatement(const QString& sql);

} // namespace dbaccess::sqlite

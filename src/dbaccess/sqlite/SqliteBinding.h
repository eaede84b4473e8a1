#pragma once

#include "dbaccess/Params.h"

#include <QStringList>

namespace dbaccess::sqlite {

class SqliteStatement;

// Binds "?N" of the statement to the value of the parameter paramNames[N-1]: numbers as
// numbers, dates as stored date text, empty text and nulls as NULL. Throws DbError for a
// parameter that boundParam refuses.
void bindParams(SqliteStatement& statement, const QStringList& paramNames, const Params& params);

} // namespace dbaccess::sqlite

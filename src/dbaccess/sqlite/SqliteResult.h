#pragma once

#include "dbaccess/Table.h"

namespace dbaccess::sqlite {

class SqliteStatement;

// Steps through every row of a bound select and returns the whole result. Columns read
// from the file take their type from the column's declaration; computed columns from
// the values they hold.
Table readTable(SqliteStatement& statement);

} // namespace dbaccess::sqlite

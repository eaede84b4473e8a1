#pragma once

#include "dbaccess/DataType.h"

#include <sql.h>

namespace dbaccess::odbc {

// The connection's data-type map: a decimal with a scale becomes a double, a whole decimal
// of up to 8 digits an integer, a wider whole decimal stays a (double-held) decimal, and
// date-time columns arrive as time stamps.
DataType mapColumnType(SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale);

} // namespace dbaccess::odbc

#pragma once

#include "dbaccess/DataType.h"

#include <sql.h>

namespace dbaccess::odbc {

// The connection's data-type map applied to what the ODBC driver describes: a decimal with
// decimals becomes a double, a whole decimal of up to 8 digits an integer, a wider whole
// decimal stays a (double-held) decimal, and date-time columns arrive as time stamps.
// A decimal whose precision the driver does not know (0) or whose scale is not fixed (below
// 0: Oracle's -127 for a NUMBER without precision, such as a SUM, a DECODE or an NVL) is read
// as a double, so no fraction of a weight is ever lost.
DataType mapColumnType(SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale);

} // namespace dbaccess::odbc

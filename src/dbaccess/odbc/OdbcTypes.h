#pragma once

#include "dbaccess/DataType.h"

#include <sql.h>

namespace dbaccess::odbc {

// How a result column is taken from the driver: the field type the connection's data-type map
// gives it, and the C type its values are asked in.
struct ColumnReading {
    DataType type;
    SQLSMALLINT cType;
};

// The data-type map applied to what the ODBC driver describes: a decimal with decimals becomes
// a double, a whole decimal of up to 8 digits an integer, a wider whole decimal stays a
// (double-held) decimal, and date-time columns arrive as time stamps.
// A decimal whose precision the driver does not know (0) or whose scale is not fixed (below
// 0: Oracle's -127 for a NUMBER without precision, such as a SUM, a DECODE or an NVL) is read
// as a double, so no fraction of a weight is ever lost.
// Whole numbers are never asked as 64-bit integers, which Oracle's driver refuses
// (SQL_C_SBIGINT, "Invalid SQL data type <-25>"): those that fit in 32 bits come as
// SQL_C_SLONG, a 64-bit BIGINT of another driver as its decimal text, every digit kept.
ColumnReading mapColumnType(SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale);

} // namespace dbaccess::odbc

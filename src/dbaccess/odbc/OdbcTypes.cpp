/*
 * Maps the SQL type, precision and scale that the driver describes to a field type and the C type
 * its values are read in. Decimals become integers or doubles by their digits and scale, dates
 * become time stamps, binaries become blobs, and any other type becomes text.
 */
#include "OdbcTypes.h"

#include <sqlext.h>
#include <sqlucode.h>

namespace dbaccess::odbc {

namespace {

// Oracle keeps whole numbers of up to 8 digits in 32 bits.
constexpr SQLULEN widestIntegerPrecision = 8;

constexpr ColumnReading wholeNumber{DataType::Integer, SQL_C_SLONG};
constexpr ColumnReading realNumber{DataType::Float, SQL_C_DOUBLE};

} // namespace

ColumnReading mapColumnType(SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale) {
    switch (sqlType) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        // A negative scale, such as -127, also lands here as a double.
        if (scale != 0 || precision == 0)
            return realNumber;
        // NUMBER(8,0) is read as a 32-bit integer, while NUMBER(12,0) has more than 8 digits and
        // is read as a double.
        return precision <= widestIntegerPrecision ? wholeNumber : realNumber;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIT:
        return wholeNumber;
    case SQL_BIGINT:
        // The decimal text is parsed into a 64-bit integer by readWholeNumberText.
        return {DataType::Integer, SQL_C_CHAR};
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return realNumber;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP:
        return {DataType::DateTime, SQL_C_TYPE_TIMESTAMP};
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return {DataType::Blob, SQL_C_BINARY};
    // Character types and any type not listed are read as UTF-16 text.
    default:
        return {DataType::Text, SQL_C_WCHAR};
    }
}

} // namespace dbaccess::odbc

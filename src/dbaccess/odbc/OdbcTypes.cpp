#include "OdbcTypes.h"

#include <sqlext.h>

namespace dbaccess::odbc {

namespace {

// Oracle keeps whole numbers of up to 8 digits in 32 bits.
constexpr SQLULEN widestIntegerPrecision = 8;

} // namespace

DataType mapColumnType(SQLSMALLINT sqlType, SQLULEN precision, SQLSMALLINT scale) {
    switch (sqlType) {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        if (scale != 0 || precision == 0)
            return DataType::Float;
        return precision <= widestIntegerPrecision ? DataType::Integer : DataType::Float;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_BIT:
        return DataType::Integer;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return DataType::Float;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIMESTAMP:
        return DataType::DateTime;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return DataType::Blob;
    default:
        return DataType::Text;
    }
}

} // namespace dbaccess::odbc

#include "dbaccess/odbc/OdbcTypes.h"

#include <gtest/gtest.h>
#include <sqlext.h>

using namespace dbaccess;

// What Oracle's ODBC driver describes, and the field type each description must give.
TEST(OdbcTypes, OracleDescriptionsFollowTheDataTypeMap) {
    const struct {
        const char* oracle;
        SQLSMALLINT sqlType;
        SQLULEN precision;
        SQLSMALLINT scale;
        DataType expected;
    } cases[] = {
        {"NUMBER(1)", SQL_DECIMAL, 1, 0, DataType::Integer},
        {"NUMBER(2)", SQL_DECIMAL, 2, 0, DataType::Integer},
        {"NUMBER(6)", SQL_DECIMAL, 6, 0, DataType::Integer},
        {"NUMBER(8)", SQL_NUMERIC, 8, 0, DataType::Integer},
        {"NUMBER(9)", SQL_DECIMAL, 9, 0, DataType::Float},
        {"NUMBER(10)", SQL_DECIMAL, 10, 0, DataType::Float},
        {"NUMBER(38)", SQL_DECIMAL, 38, 0, DataType::Float},
        {"NUMBER(12,3)", SQL_DECIMAL, 12, 3, DataType::Float},
        {"NUMBER(2,1)", SQL_DECIMAL, 2, 1, DataType::Float},
        {"NUMBER(5,-2)", SQL_DECIMAL, 5, -2, DataType::Float},
        // A NUMBER without precision, and every computed number: SUM, DECODE, NVL, literals.
        {"NUMBER", SQL_DECIMAL, 0, -127, DataType::Float},
        {"NUMBER, precision unknown", SQL_NUMERIC, 0, 0, DataType::Float},
        {"FLOAT", SQL_FLOAT, 126, 0, DataType::Float},
        {"BINARY_DOUBLE", SQL_DOUBLE, 15, 0, DataType::Float},
        {"BINARY_FLOAT", SQL_REAL, 7, 0, DataType::Float},
        {"DATE", SQL_TYPE_TIMESTAMP, 19, 0, DataType::DateTime},
        {"TIMESTAMP(6)", SQL_TYPE_TIMESTAMP, 26, 6, DataType::DateTime},
        {"VARCHAR2(60)", SQL_VARCHAR, 60, 0, DataType::Text},
        {"VARCHAR2(60), wide", SQL_WVARCHAR, 60, 0, DataType::Text},
        {"CHAR(1)", SQL_CHAR, 1, 0, DataType::Text},
        {"CLOB", SQL_LONGVARCHAR, 2147483647, 0, DataType::Text},
        {"BLOB", SQL_LONGVARBINARY, 2147483647, 0, DataType::Blob},
    };
    for (const auto& c : cases)
        EXPECT_EQ(odbc::mapColumnType(c.sqlType, c.precision, c.scale), c.expected) << c.oracle;
}

#include "dbaccess/odbc/OdbcTypes.h"

#include <gtest/gtest.h>
#include <sqlext.h>
#include <sqlucode.h>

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
        EXPECT_EQ(odbc::mapColumnType(c.sqlType, c.precision, c.scale).type, c.expected)
            << c.oracle;
}

// Every type code the map knows, with the field type it gives and the C type its values are
// read in: never SQL_C_SBIGINT, which Oracle's driver refuses; a 64-bit BIGINT of another
// driver as decimal text, so no digit is rounded away.
TEST(OdbcTypes, EveryTypeCodeGivesItsFieldTypeAndTheCTypeItIsReadIn) {
    const struct {
        const char* name;
        SQLSMALLINT sqlType;
        DataType field;
        SQLSMALLINT cType;
    } cases[] = {
        {"SQL_DECIMAL", SQL_DECIMAL, DataType::Integer, SQL_C_SLONG},
        {"SQL_NUMERIC", SQL_NUMERIC, DataType::Integer, SQL_C_SLONG},
        {"SQL_TINYINT", SQL_TINYINT, DataType::Integer, SQL_C_SLONG},
        {"SQL_SMALLINT", SQL_SMALLINT, DataType::Integer, SQL_C_SLONG},
        {"SQL_INTEGER", SQL_INTEGER, DataType::Integer, SQL_C_SLONG},
        {"SQL_BIT", SQL_BIT, DataType::Integer, SQL_C_SLONG},
        {"SQL_BIGINT", SQL_BIGINT, DataType::Integer, SQL_C_CHAR},
        {"SQL_REAL", SQL_REAL, DataType::Float, SQL_C_DOUBLE},
        {"SQL_FLOAT", SQL_FLOAT, DataType::Float, SQL_C_DOUBLE},
        {"SQL_DOUBLE", SQL_DOUBLE, DataType::Float, SQL_C_DOUBLE},
        {"SQL_TYPE_DATE", SQL_TYPE_DATE, DataType::DateTime, SQL_C_TYPE_TIMESTAMP},
        {"SQL_TYPE_TIMESTAMP", SQL_TYPE_TIMESTAMP, DataType::DateTime, SQL_C_TYPE_TIMESTAMP},
        {"SQL_DATE", SQL_DATE, DataType::DateTime, SQL_C_TYPE_TIMESTAMP},
        {"SQL_TIMESTAMP", SQL_TIMESTAMP, DataType::DateTime, SQL_C_TYPE_TIMESTAMP},
        {"SQL_BINARY", SQL_BINARY, DataType::Blob, SQL_C_BINARY},
        {"SQL_VARBINARY", SQL_VARBINARY, DataType::Blob, SQL_C_BINARY},
        {"SQL_LONGVARBINARY", SQL_LONGVARBINARY, DataType::Blob, SQL_C_BINARY},
        {"SQL_CHAR", SQL_CHAR, DataType::Text, SQL_C_WCHAR},
        {"SQL_VARCHAR", SQL_VARCHAR, DataType::Text, SQL_C_WCHAR},
        {"SQL_LONGVARCHAR", SQL_LONGVARCHAR, DataType::Text, SQL_C_WCHAR},
        {"SQL_WCHAR", SQL_WCHAR, DataType::Text, SQL_C_WCHAR},
        {"SQL_WVARCHAR", SQL_WVARCHAR, DataType::Text, SQL_C_WCHAR},
        {"SQL_WLONGVARCHAR", SQL_WLONGVARCHAR, DataType::Text, SQL_C_WCHAR},
        {"SQL_GUID", SQL_GUID, DataType::Text, SQL_C_WCHAR},
    };
    for (const auto& c : cases) {
        // A whole decimal of 8 digits, the widest the map keeps whole; other types ignore it.
        const odbc::ColumnReading reading = odbc::mapColumnType(c.sqlType, 8, 0);
        EXPECT_EQ(reading.type, c.field) << c.name;
        EXPECT_EQ(reading.cType, c.cType) << c.name;
    }
}

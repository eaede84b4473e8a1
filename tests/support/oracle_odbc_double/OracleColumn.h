#pragma once

#include "AggregateColumns.h"
#include "dbaccess/Table.h"

#include <QString>
#include <sql.h>

namespace oracledouble {

// A result column as Oracle's ODBC driver describes it to SQLDescribeCol and SQLColAttribute.
struct OracleColumn {
    QString name;
    SQLSMALLINT sqlType = SQL_VARCHAR;
    SQLULEN columnSize = 0;
    SQLSMALLINT decimalDigits = 0;
    QString typeName;
};

// The description of a column of an embedded result. A column read from a table follows its
// Oracle declaration:
//   NUMBER(p,s)           SQL_DECIMAL, precision p, scale s
//   NUMBER                SQL_DECIMAL, precision 0, scale -127 (Oracle's "no precision")
//   FLOAT, BINARY_DOUBLE  SQL_FLOAT, SQL_DOUBLE
//   VARCHAR2(n), CHAR(n)  SQL_VARCHAR, SQL_CHAR, n characters (NVARCHAR2, NCHAR: SQL_WVARCHAR,
//                         SQL_WCHAR)
//   DATE, TIMESTAMP       SQL_TYPE_TIMESTAMP (Oracle's DATE holds a time of day)
//   CLOB, BLOB            SQL_LONGVARCHAR, SQL_LONGVARBINARY
// A computed column (a DECODE, an NVL, a SUM, a COUNT, a literal, a concatenation) has no
// declaration: Oracle gives a computed number precision 0 and scale -127, a computed date
// SQL_TYPE_TIMESTAMP and a computed text SQL_VARCHAR, here as long as its longest value.
// Sources: the data type table of Oracle's ODBC driver documentation (SQL_WVARCHAR for
// VARCHAR2 only with its "Force SQL_WCHAR" option), and Oracle's describe of a number (OCI
// precision and scale attributes: precision 0 is a NUMBER without precision, scale -127 one
// without fixed scale), which the driver hands on as column size and decimal digits.
OracleColumn describeColumn(const dbaccess::ColumnInfo& column, int longestText);

// A SUM or a COUNT of the select list, as the driver's "Aggregate SQL Type" has it described:
// FLOAT and DOUBLE as SQL_FLOAT and SQL_DOUBLE of 15 digits, DECIMAL as any computed number.
OracleColumn describeAggregate(const QString& name, AggregateSqlType type);

} // namespace oracledouble

/*
 * Derives the ODBC description of a result column from its declared Oracle type, which one
 * case-insensitive pattern parses. When the declaration does not parse, or names no type listed
 * here, the description comes from the type of the values the embedded table reports, as for a
 * computed column. describeAggregate gives the named SUM and COUNT columns the description the
 * aggregate setting asks for. Both return OracleColumn values, which the cursor keeps per column
 * to answer SQLDescribeCol and SQLColAttribute.
 */
#include "OracleColumn.h"

#include <QRegularExpression>
#include <sqlext.h>

namespace oracledouble {

namespace {

// Oracle's scale of a NUMBER declared without precision, and of every computed number.
constexpr SQLSMALLINT unfixedScale = -127;
constexpr SQLULEN dateSize = 19;      // "YYYY-MM-DD HH:MM:SS"
constexpr SQLULEN timestampSize = 26; // with six decimals of a second
// The largest signed 32-bit integer, reported as the size of every CLOB and BLOB column.
constexpr SQLULEN largeObject = 2147483647;

// Describes a column by the type of its values alone. A text gets the length of its longest value,
// but at least 1, so an empty or all-null text column still reports size 1. Example: longest
// values of 0 and 12 characters give sizes 1 and 12.
OracleColumn computed(const dbaccess::ColumnInfo& column, int longestText) {
    switch (column.type) {
    case dbaccess::DataType::Integer:
    case dbaccess::DataType::Float:
        return {column.name, SQL_DECIMAL, 0, unfixedScale, QStringLiteral("NUMBER")};
    case dbaccess::DataType::Date:
    case dbaccess::DataType::DateTime:
        return {column.name, SQL_TYPE_TIMESTAMP, dateSize, 0, QStringLiteral("DATE")};
    case dbaccess::DataType::Blob:
        return {column.name, SQL_LONGVARBINARY, largeObject, 0, QStringLiteral("BLOB")};
    case dbaccess::DataType::Text:
    case dbaccess::DataType::Unknown:
        break;
    }
    return {column.name, SQL_VARCHAR, SQLULEN(qMax(1, longestText)), 0, QStringLiteral("VARCHAR2")};
}

} // namespace

OracleColumn describeColumn(const dbaccess::ColumnInfo& column, int longestText) {
    // Captures the type word, then an optional size (digits or '*', with BYTE or CHAR ignored) and
    // an optional signed scale. Example: "number(10, -2)" gives NUMBER, 10 and -2, and
    // "VARCHAR2(30 CHAR)" gives VARCHAR2 and 30. A declaration with several words, such as one
    // with a time zone, does not match and reads as computed.
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*([A-Z_0-9]+)\s*(?:\(\s*(\d+|\*)\s*(?:BYTE|CHAR)?\s*)"
                       R"((?:,\s*(-?\d+)\s*)?\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(column.declaredType);
    if (!match.hasMatch())
        return computed(column, longestText);
    const QString type = match.captured(1).toUpper();
    const QString precision = match.captured(2);
    // '*' counts as 38 digits, as in NUMBER(*,2). A missing size converts from the empty capture
    // to 0.
    const SQLULEN size = precision == QLatin1String("*") ? 38 : precision.toULongLong();
    // Oracle's longest VARCHAR2, for a text declared without its length.
    const SQLULEN textSize = size ? size : 4000;
    const auto described = [&](SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT digits) {
        return OracleColumn{column.name, sqlType, columnSize, digits, type};
    };
    // NUMBER(p) without a scale gets scale 0, because the empty third capture converts to 0.
    // NUMBER(*,2) gets precision 38 and scale 2.
    if (type == QLatin1String("NUMBER"))
        return precision.isEmpty()
                   ? described(SQL_DECIMAL, 0, unfixedScale)
                   : described(SQL_DECIMAL, size, SQLSMALLINT(match.captured(3).toInt()));
    if (type == QLatin1String("FLOAT"))
        return described(SQL_FLOAT, 15, 0);
    if (type == QLatin1String("BINARY_DOUBLE"))
        return described(SQL_DOUBLE, 15, 0);
    if (type == QLatin1String("VARCHAR2") || type == QLatin1String("VARCHAR"))
        return described(SQL_VARCHAR, textSize, 0);
    if (type == QLatin1String("NVARCHAR2"))
        return described(SQL_WVARCHAR, textSize, 0);
    if (type == QLatin1String("CHAR"))
        return described(SQL_CHAR, textSize, 0);
    if (type == QLatin1String("NCHAR"))
        return described(SQL_WCHAR, textSize, 0);
    if (type == QLatin1String("DATE"))
        return described(SQL_TYPE_TIMESTAMP, dateSize, 0);
    // Reports 26 characters and 6 decimal digits whatever fractional precision the declaration
    // gave, so TIMESTAMP(3) is described like TIMESTAMP.
    if (type == QLatin1String("TIMESTAMP"))
        return described(SQL_TYPE_TIMESTAMP, timestampSize, 6);
    if (type == QLatin1String("CLOB"))
        return described(SQL_LONGVARCHAR, largeObject, 0);
    if (type == QLatin1String("BLOB"))
        return described(SQL_LONGVARBINARY, largeObject, 0);
    // A declaration of SQLite's own (a session table's INTEGER or TEXT) reads as computed.
    return computed(column, longestText);
}

// DECIMAL, and any value the switch does not name, falls through to the description of a computed
// number.
OracleColumn describeAggregate(const QString& name, AggregateSqlType type) {
    switch (type) {
    case AggregateSqlType::Float:
        return {name, SQL_FLOAT, 15, 0, QStringLiteral("NUMBER")};
    case AggregateSqlType::Double:
        return {name, SQL_DOUBLE, 15, 0, QStringLiteral("NUMBER")};
    case AggregateSqlType::Decimal:
        break;
    }
    return {name, SQL_DECIMAL, 0, unfixedScale, QStringLiteral("NUMBER")};
}

} // namespace oracledouble

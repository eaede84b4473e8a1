/*
 * Turns an ODBC parameter binding into a dbaccess::Param, and into a JSON record of it.
 * checkBindable refuses C types outside the six handled ones. boundValue reads the application's
 * buffer by C type, passing text through the session's DatabaseCharset, and clears the value on
 * SQL_NULL_DATA. recordedBinding lists the binding's types, its value as text or number, and the
 * Oracle type the driver would bind it as.
 */
#include "BoundParameter.h"

#include "DatabaseCharset.h"
#include "Diagnostics.h"
#include "UnsupportedCTypes.h"
#include "dbaccess/DateText.h"

#include <QJsonValue>
#include <algorithm>
#include <cstring>
#include <sqlext.h>
#include <sqlucode.h>

namespace oracledouble {

namespace {

// Names for the JSON record; any other code appears as its number.
QString cTypeName(SQLSMALLINT cType) {
    switch (cType) {
    case SQL_C_WCHAR:
        return QStringLiteral("SQL_C_WCHAR");
    case SQL_C_CHAR:
        return QStringLiteral("SQL_C_CHAR");
    case SQL_C_SLONG:
        return QStringLiteral("SQL_C_SLONG");
    case SQL_C_DOUBLE:
        return QStringLiteral("SQL_C_DOUBLE");
    case SQL_C_TYPE_TIMESTAMP:
        return QStringLiteral("SQL_C_TYPE_TIMESTAMP");
    case SQL_C_BINARY:
        return QStringLiteral("SQL_C_BINARY");
    }
    return QString::number(cType);
}

// As cTypeName, for the SQL types; other codes appear as numbers.
QString sqlTypeName(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_VARCHAR:
        return QStringLiteral("SQL_VARCHAR");
    case SQL_WVARCHAR:
        return QStringLiteral("SQL_WVARCHAR");
    case SQL_INTEGER:
        return QStringLiteral("SQL_INTEGER");
    case SQL_NUMERIC:
        return QStringLiteral("SQL_NUMERIC");
    case SQL_DOUBLE:
        return QStringLiteral("SQL_DOUBLE");
    case SQL_TYPE_DATE:
        return QStringLiteral("SQL_TYPE_DATE");
    case SQL_TYPE_TIMESTAMP:
        return QStringLiteral("SQL_TYPE_TIMESTAMP");
    case SQL_LONGVARBINARY:
        return QStringLiteral("SQL_LONGVARBINARY");
    }
    return QString::number(sqlType);
}

// The Oracle type the driver binds a SQL type as, where it is known; empty otherwise. A
// national-character type, or a TIMESTAMP compared with a DATE column, makes Oracle convert
// the column and leave its index unused.
QString serverType(SQLSMALLINT sqlType, bool timestampAsDate) {
    switch (sqlType) {
    case SQL_CHAR:
        return QStringLiteral("CHAR");
    case SQL_VARCHAR:
        return QStringLiteral("VARCHAR2");
    case SQL_WCHAR:
        return QStringLiteral("NCHAR");
    case SQL_WVARCHAR:
        return QStringLiteral("NVARCHAR2");
    case SQL_TYPE_DATE:
        return QStringLiteral("DATE");
    case SQL_TYPE_TIMESTAMP:
        return timestampAsDate ? QStringLiteral("DATE") : QStringLiteral("TIMESTAMP");
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return QStringLiteral("NUMBER");
    }
    return {};
}

// SQL types whose SQL_C_CHAR text is read as a number rather than kept as text.
bool isNumericSqlType(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return true;
    }
    return false;
}

// Bytes of a text buffer of `unit`-byte characters: as many as the indicator says, or up to
// its zero.
qsizetype textBytes(const BoundParameter& bound, qsizetype unit) {
    // No indicator means null-terminated text.
    const SQLLEN given = bound.indicator ? *bound.indicator : SQL_NTS;
    if (given != SQL_NTS)
        return qsizetype(given);
    const auto* bytes = static_cast<const char*>(bound.buffer);
    qsizetype length = 0;
    // A unit ends the text only when all of its bytes are zero. For unit 2, "ab" in UTF-16 is 61
    // 00 62 00 00 00, so the 00 inside each letter is kept and the length is 4 bytes.
    while (std::any_of(bytes + length, bytes + length + unit, [](char b) { return b != 0; }))
        length += unit;
    return length;
}

// memcpy copies sizeof(T) bytes, so the application's buffer need not be aligned for T.
template <typename T> T fixed(const BoundParameter& bound) {
    T value;
    std::memcpy(&value, bound.buffer, sizeof value);
    return value;
}

// Integer text wins over float. "42" becomes Integer 42, and " 4.5 " becomes Float 4.5 after
// trimming. "abc" throws 22018 quoting at most its first 40 bytes.
void setNumberText(dbaccess::Param& param, const QByteArray& text) {
    bool ok = false;
    if (const qint64 whole = text.trimmed().toLongLong(&ok); ok) {
        param.setAsInteger(whole);
        return;
    }
    if (const double number = text.trimmed().toDouble(&ok); ok) {
        param.setAsFloat(number);
        return;
    }
    throw DriverFailure(
        driverError("22018", QStringLiteral("Valor de caractere inválido para a conversão: \"%1\"")
                                 .arg(QString::fromLatin1(text.left(40)))));
}

QDateTime timestampValue(const BoundParameter& bound) {
    const auto t = fixed<SQL_TIMESTAMP_STRUCT>(bound);
    // ODBC fractions are nanoseconds; dividing by 1000000 keeps milliseconds, e.g. 123456789 gives
    // 123 ms.
    const QTime time(t.hour, t.minute, t.second, int(t.fraction / 1000000));
    // A date binding must carry midnight; any time part throws 22008 instead of being dropped.
    if (bound.sqlType == SQL_TYPE_DATE && time != QTime(0, 0))
        throw DriverFailure(
            driverError("22008", QStringLiteral("Estouro de campo de data e hora: um SQL_TYPE_DATE "
                                                "não guarda a hora %1")
                                     .arg(time.toString(QStringLiteral("HH:mm:ss")))));
    return QDateTime(QDate(t.year, t.month, t.day), time);
}

} // namespace

// refuseUnsupportedCType runs first, then only the six C types boundValue converts pass; any other
// throws HYC00.
void checkBindable(const BoundParameter& bound) {
    refuseUnsupportedCType(bound.cType);
    switch (bound.cType) {
    case SQL_C_WCHAR:
    case SQL_C_CHAR:
    case SQL_C_SLONG:
    case SQL_C_DOUBLE:
    case SQL_C_TYPE_TIMESTAMP:
    case SQL_C_BINARY:
        return;
    }
    throw DriverFailure(driverError(
        "HYC00", QStringLiteral("Tipo C %1 não suportado em parâmetros").arg(bound.cType)));
}

dbaccess::Param boundValue(const BoundParameter& bound, const QString& name,
                           const DatabaseCharset& charset) {
    dbaccess::Param param(name);
    // Null comes only from the indicator. The switch still sets a value of the C type's kind for
    // it, and clear() at the end empties it.
    const bool null = bound.indicator && *bound.indicator == SQL_NULL_DATA;
    switch (bound.cType) {
    case SQL_C_WCHAR:
        // The byte count is halved to UTF-16 units, and the text goes through charset.stored.
        param.setAsText(
            null ? QString()
                 : charset.stored(QString::fromUtf16(static_cast<const char16_t*>(bound.buffer),
                                                     textBytes(bound, sizeof(char16_t)) / 2)));
        break;
    case SQL_C_CHAR: {
        const QByteArray text =
            null ? QByteArray()
                 : QByteArray(static_cast<const char*>(bound.buffer), textBytes(bound, 1));
        // Character data bound to a numeric SQL type is parsed as a number. A null one is set to
        // Integer 0 and later cleared.
        if (!isNumericSqlType(bound.sqlType))
            param.setAsText(charset.decode(text));
        else if (null)
            param.setAsInteger(0);
        else
            setNumberText(param, text);
        break;
    }
    case SQL_C_SLONG:
        param.setAsInteger(null ? 0 : fixed<SQLINTEGER>(bound));
        break;
    case SQL_C_DOUBLE:
        param.setAsFloat(null ? 0 : fixed<double>(bound));
        break;
    case SQL_C_TYPE_TIMESTAMP:
        param.setAsDateTime(null ? QDateTime() : timestampValue(bound));
        break;
    case SQL_C_BINARY:
        // The length is the indicator when given, else bufferLength; a null yields zero bytes.
        param.setValue(QByteArray(
            static_cast<const char*>(bound.buffer),
            null ? 0 : qsizetype(bound.indicator ? *bound.indicator : bound.bufferLength)));
        break;
    }
    if (null)
        param.clear();
    return param;
}

QJsonObject recordedBinding(int position, const BoundParameter& bound, const dbaccess::Param& value,
                            bool timestampAsDate) {
    QJsonValue shown;
    // A null value stays a JSON null.
    if (!value.isNull()) {
        switch (value.dataType()) {
        case dbaccess::DataType::Integer:
            // Integers go out as strings, so a value such as 9007199254740993 stays exact, which a
            // JSON double would not hold.
            shown = QString::number(value.value().toLongLong());
            break;
        case dbaccess::DataType::Float:
            shown = value.value().toDouble();
            break;
        case dbaccess::DataType::Date:
        case dbaccess::DataType::DateTime:
            shown = dbaccess::toDbDateText(value.value().toDateTime());
            break;
        case dbaccess::DataType::Blob:
            shown = QString::fromLatin1(value.value().toByteArray().toHex());
            break;
        case dbaccess::DataType::Text:
        case dbaccess::DataType::Unknown:
            shown = value.value().toString();
            break;
        }
    }
    QJsonObject binding{{QStringLiteral("position"), position},
                        {QStringLiteral("cType"), cTypeName(bound.cType)},
                        {QStringLiteral("sqlType"), sqlTypeName(bound.sqlType)},
                        {QStringLiteral("columnSize"), qint64(bound.columnSize)},
                        {QStringLiteral("decimalDigits"), bound.decimalDigits},
                        {QStringLiteral("value"), shown}};
    // serverType is added only for SQL types with a known Oracle type; timestampAsDate makes a
    // timestamp show as DATE.
    if (const QString type = serverType(bound.sqlType, timestampAsDate); !type.isEmpty())
        binding.insert(QStringLiteral("serverType"), type);
    return binding;
}

} // namespace oracledouble

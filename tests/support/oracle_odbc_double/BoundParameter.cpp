#include "BoundParameter.h"

#include "DatabaseCharset.h"
#include "Diagnostics.h"
#include "dbaccess/DateText.h"

#include <QJsonValue>
#include <cstring>
#include <sqlext.h>

namespace oracledouble {

namespace {

QString cTypeName(SQLSMALLINT cType) {
    switch (cType) {
    case SQL_C_WCHAR:
        return QStringLiteral("SQL_C_WCHAR");
    case SQL_C_DOUBLE:
        return QStringLiteral("SQL_C_DOUBLE");
    case SQL_C_SBIGINT:
        return QStringLiteral("SQL_C_SBIGINT");
    case SQL_C_TYPE_TIMESTAMP:
        return QStringLiteral("SQL_C_TYPE_TIMESTAMP");
    case SQL_C_BINARY:
        return QStringLiteral("SQL_C_BINARY");
    }
    return QString::number(cType);
}

QString sqlTypeName(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_WVARCHAR:
        return QStringLiteral("SQL_WVARCHAR");
    case SQL_DOUBLE:
        return QStringLiteral("SQL_DOUBLE");
    case SQL_BIGINT:
        return QStringLiteral("SQL_BIGINT");
    case SQL_TYPE_TIMESTAMP:
        return QStringLiteral("SQL_TYPE_TIMESTAMP");
    case SQL_LONGVARBINARY:
        return QStringLiteral("SQL_LONGVARBINARY");
    }
    return QString::number(sqlType);
}

// Characters of a wide text buffer: as many as the indicator's bytes, or up to its zero.
qsizetype wideLength(const BoundParameter& bound) {
    const SQLLEN given = bound.indicator ? *bound.indicator : SQL_NTS;
    if (given != SQL_NTS)
        return qsizetype(given) / qsizetype(sizeof(char16_t));
    const auto* text = static_cast<const char16_t*>(bound.buffer);
    qsizetype length = 0;
    while (text[length] != 0)
        ++length;
    return length;
}

template <typename T> T fixed(const BoundParameter& bound) {
    T value;
    std::memcpy(&value, bound.buffer, sizeof value);
    return value;
}

} // namespace

void checkBindable(const BoundParameter& bound) {
    switch (bound.cType) {
    case SQL_C_WCHAR:
    case SQL_C_DOUBLE:
    case SQL_C_SBIGINT:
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
    const bool null = bound.indicator && *bound.indicator == SQL_NULL_DATA;
    switch (bound.cType) {
    case SQL_C_WCHAR:
        param.setAsText(null ? QString()
                             : charset.stored(QString::fromUtf16(
                                   static_cast<const char16_t*>(bound.buffer), wideLength(bound))));
        break;
    case SQL_C_DOUBLE:
        param.setAsFloat(null ? 0 : fixed<double>(bound));
        break;
    case SQL_C_SBIGINT:
        param.setAsInteger(null ? 0 : fixed<qint64>(bound));
        break;
    case SQL_C_TYPE_TIMESTAMP: {
        const auto t = null ? SQL_TIMESTAMP_STRUCT{} : fixed<SQL_TIMESTAMP_STRUCT>(bound);
        param.setAsDateTime(
            QDateTime(QDate(t.year, t.month, t.day),
                      QTime(t.hour, t.minute, t.second, int(t.fraction / 1000000))));
        break;
    }
    case SQL_C_BINARY:
        param.setValue(QByteArray(
            static_cast<const char*>(bound.buffer),
            null ? 0 : qsizetype(bound.indicator ? *bound.indicator : bound.bufferLength)));
        break;
    }
    if (null)
        param.clear();
    return param;
}

QJsonObject recordedBinding(int position, const BoundParameter& bound,
                            const dbaccess::Param& value) {
    QJsonValue shown;
    if (!value.isNull()) {
        switch (value.dataType()) {
        case dbaccess::DataType::Float:
        case dbaccess::DataType::Integer:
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
    return {{QStringLiteral("position"), position},
            {QStringLiteral("cType"), cTypeName(bound.cType)},
            {QStringLiteral("sqlType"), sqlTypeName(bound.sqlType)},
            {QStringLiteral("columnSize"), qint64(bound.columnSize)},
            {QStringLiteral("decimalDigits"), bound.decimalDigits},
            {QStringLiteral("value"), shown}};
}

} // namespace oracledouble

#include "OdbcSession.h"

#include "OdbcHandle.h"
#include "OdbcTypes.h"
#include "dbaccess/BindCheck.h"
#include "dbaccess/DateText.h"
#include "dbaccess/DbError.h"

#include <utility>
#include <vector>

namespace dbaccess::odbc {

namespace {

std::u16string utf16(const QString& text) {
    return text.toStdU16String();
}

SQLWCHAR* wide(std::u16string& text) {
    return reinterpret_cast<SQLWCHAR*>(text.data());
}

// A value inside braces may hold any character; a closing brace is doubled.
QString braced(const QString& value) {
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

QString connectionString(const ConnectSettings& settings) {
    QString text = settings.database.startsWith(QLatin1String("odbc:"))
                       ? settings.database.mid(5)
                       : QStringLiteral("DSN=") + braced(settings.database);
    if (!settings.userName.isEmpty())
        text += QStringLiteral(";UID=") + braced(settings.userName);
    if (!settings.password.isEmpty())
        text += QStringLiteral(";PWD=") + braced(settings.password);
    // Oracle's driver binds a time stamp as a TIMESTAMP unless told otherwise, and Oracle then
    // compares an indexed DATE column through a conversion that leaves its index unused: every
    // date filter of the report would read whole tables. "Bind TIMESTAMP as DATE" keeps the
    // time of day (a DATE holds it to the second) and the index. A connection text that
    // names BTD itself keeps its own, as the first of a repeated keyword wins.
    return text + QStringLiteral(";BTD=T");
}

// Buffers of one bound parameter; they must outlive the execution.
struct BoundValue {
    std::u16string text;
    QByteArray bytes;
    double number = 0;
    SQLINTEGER integer = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
    SQLLEN indicator = 0;
};

QString statementWithMarkers(const QString& sql, const QVector<ParamMarker>& markers) {
    QString text = sql;
    for (auto it = markers.crbegin(); it != markers.crend(); ++it)
        text.replace(it->position, it->length, QLatin1Char('?'));
    return text;
}

void bindOne(const OdbcHandle& stmt, SQLUSMALLINT number, const Param& param, BoundValue& v) {
    // Text goes as VARCHAR: a national-character binding would make Oracle convert the
    // VARCHAR2 column it is compared with, and leave the column's index unused.
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_VARCHAR;
    SQLPOINTER buffer = nullptr;
    SQLULEN columnSize = 1;
    SQLLEN bufferLength = 0;
    switch (param.dataType()) {
    case DataType::Float:
        cType = SQL_C_DOUBLE, sqlType = SQL_DOUBLE, buffer = &v.number, columnSize = 15;
        v.number = param.value().toDouble();
        break;
    case DataType::Integer: {
        // Oracle's driver takes no 64-bit integers (SQL_C_SBIGINT): 32 bits where the value
        // fits, its decimal text for a NUMBER otherwise, which keeps every digit a double
        // would round.
        const qint64 whole = param.value().toLongLong();
        if (std::in_range<SQLINTEGER>(whole)) {
            cType = SQL_C_SLONG, sqlType = SQL_INTEGER, buffer = &v.integer, columnSize = 10;
            v.integer = SQLINTEGER(whole);
            break;
        }
        cType = SQL_C_CHAR, sqlType = SQL_NUMERIC, columnSize = 19;
        v.bytes = QByteArray::number(whole);
        buffer = v.bytes.data(), bufferLength = v.bytes.size();
        v.indicator = bufferLength;
        break;
    }
    case DataType::Date:
    case DataType::DateTime: {
        // A time stamp, which the connection's BTD=T has Oracle's driver bind as a DATE; a
        // SQL_TYPE_DATE would carry no time of day, and the loading range ends at 23:59:59.
        cType = SQL_C_TYPE_TIMESTAMP, sqlType = SQL_TYPE_TIMESTAMP, buffer = &v.timestamp;
        columnSize = 19;
        const QDateTime moment = param.value().toDateTime();
        v.timestamp = {SQLSMALLINT(moment.date().year()),
                       SQLUSMALLINT(moment.date().month()),
                       SQLUSMALLINT(moment.date().day()),
                       SQLUSMALLINT(moment.time().hour()),
                       SQLUSMALLINT(moment.time().minute()),
                       SQLUSMALLINT(moment.time().second()),
                       0};
        break;
    }
    case DataType::Blob:
        cType = SQL_C_BINARY, sqlType = SQL_LONGVARBINARY;
        v.bytes = param.value().toByteArray();
        buffer = v.bytes.data(), bufferLength = v.bytes.size();
        columnSize = qMax<SQLULEN>(1, SQLULEN(v.bytes.size()));
        v.indicator = bufferLength;
        break;
    case DataType::Text:
    case DataType::Unknown:
        v.text = utf16(param.value().toString());
        buffer = wide(v.text), bufferLength = SQLLEN(v.text.size() * sizeof(char16_t));
        columnSize = qMax<SQLULEN>(1, SQLULEN(v.text.size()));
        v.indicator = bufferLength;
        break;
    }
    if (param.isNull())
        v.indicator = SQL_NULL_DATA;
    stmt.check(SQLBindParameter(stmt.get(), number, SQL_PARAM_INPUT, cType, sqlType, columnSize, 0,
                                buffer, bufferLength, &v.indicator),
               "ligar parâmetro");
}

QVariant readText(const OdbcHandle& stmt, SQLUSMALLINT column) {
    std::u16string text;
    char16_t chunk[2048];
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result =
            SQLGetData(stmt.get(), column, SQL_C_WCHAR, chunk, sizeof(chunk), &length);
        if (result == SQL_NO_DATA)
            break;
        stmt.check(result, "ler coluna");
        if (length == SQL_NULL_DATA)
            return QVariant();
        const qsizetype available = sizeof(chunk) / sizeof(char16_t) - 1;
        const qsizetype got =
            (length == SQL_NO_TOTAL || length / 2 > available) ? available : qsizetype(length / 2);
        text.append(chunk, size_t(got));
        if (result == SQL_SUCCESS)
            break;
    }
    return QString::fromStdU16String(text);
}

QVariant readBlob(const OdbcHandle& stmt, SQLUSMALLINT column) {
    QByteArray bytes;
    char chunk[8192];
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result =
            SQLGetData(stmt.get(), column, SQL_C_BINARY, chunk, sizeof(chunk), &length);
        if (result == SQL_NO_DATA)
            break;
        stmt.check(result, "ler coluna");
        if (length == SQL_NULL_DATA)
            return QVariant();
        const qsizetype got = (length == SQL_NO_TOTAL || length > qsizetype(sizeof(chunk)))
                                  ? qsizetype(sizeof(chunk))
                                  : qsizetype(length);
        bytes.append(chunk, got);
        if (result == SQL_SUCCESS)
            break;
    }
    return bytes;
}

template <typename T>
QVariant readFixed(const OdbcHandle& stmt, SQLUSMALLINT column, SQLSMALLINT cType) {
    T value{};
    SQLLEN indicator = 0;
    stmt.check(SQLGetData(stmt.get(), column, cType, &value, sizeof(value), &indicator),
               "ler coluna");
    if (indicator == SQL_NULL_DATA)
        return QVariant();
    if constexpr (std::is_same_v<T, SQL_TIMESTAMP_STRUCT>)
        return QDateTime(QDate(value.year, value.month, value.day),
                         QTime(value.hour, value.minute, value.second));
    else if constexpr (std::is_same_v<T, SQLINTEGER>)
        return qint64(value);
    else
        return QVariant::fromValue(value);
}

// A whole number the driver hands as its decimal text, wider than 32 bits.
QVariant readWholeNumberText(const OdbcHandle& stmt, SQLUSMALLINT column) {
    char digits[32] = {};
    SQLLEN length = 0;
    stmt.check(SQLGetData(stmt.get(), column, SQL_C_CHAR, digits, sizeof(digits), &length),
               "ler coluna");
    if (length == SQL_NULL_DATA)
        return QVariant();
    const QByteArray text =
        QByteArray(digits, qBound<qsizetype>(0, qsizetype(length), qsizetype(sizeof(digits)) - 1));
    bool whole = false;
    const qint64 value = text.trimmed().toLongLong(&whole);
    if (!whole)
        throw DbError(QStringLiteral("A coluna %1 tem um valor que não é um número inteiro: \"%2\"")
                          .arg(column)
                          .arg(QString::fromLatin1(text)));
    return value;
}

QVariant readValue(const OdbcHandle& stmt, SQLUSMALLINT column, SQLSMALLINT cType) {
    switch (cType) {
    case SQL_C_SLONG:
        return readFixed<SQLINTEGER>(stmt, column, SQL_C_SLONG);
    case SQL_C_CHAR:
        // The data-type map asks narrow text only of whole numbers too wide for 32 bits.
        return readWholeNumberText(stmt, column);
    case SQL_C_DOUBLE:
        return readFixed<double>(stmt, column, SQL_C_DOUBLE);
    case SQL_C_TYPE_TIMESTAMP:
        return readFixed<SQL_TIMESTAMP_STRUCT>(stmt, column, SQL_C_TYPE_TIMESTAMP);
    case SQL_C_BINARY:
        return readBlob(stmt, column);
    default:
        return readText(stmt, column);
    }
}

// A result column: its field, and the C type its values are read in.
struct ResultColumn {
    ColumnInfo field;
    SQLSMALLINT cType = SQL_C_WCHAR;
};

QVector<ColumnInfo> fieldsOf(const QVector<ResultColumn>& columns) {
    QVector<ColumnInfo> fields;
    for (const ResultColumn& column : columns)
        fields.append(column.field);
    return fields;
}

class OdbcSession : public DriverSession {
public:
    explicit OdbcSession(const ConnectSettings& settings)
        : m_env(SQL_HANDLE_ENV, SQL_NULL_HANDLE), m_dbc(SQL_HANDLE_DBC, initialised(m_env)) {
        std::u16string text = utf16(connectionString(settings));
        SQLSMALLINT outLength = 0;
        m_dbc.check(SQLDriverConnectW(m_dbc.get(), nullptr, wide(text), SQLSMALLINT(text.size()),
                                      nullptr, 0, &outLength, SQL_DRIVER_NOPROMPT),
                    "conectar");
        std::fill(text.begin(), text.end(), u'\0');
    }

    Table query(const QString& sql, const Params& params, Cancellation& cancellation) override {
        OdbcHandle stmt(SQL_HANDLE_STMT, m_dbc.get());
        const Cancellation::Watch watch = cancelledBy(cancellation, stmt);
        run(stmt, sql, params);
        const QVector<ResultColumn> columns = describeResult(stmt);
        Table table(fieldsOf(columns));
        for (;;) {
            refuseWhenCancelled(cancellation);
            const SQLRETURN fetched = SQLFetch(stmt.get());
            if (fetched == SQL_NO_DATA)
                break;
            stmt.check(fetched, "ler linha");
            const int row = table.appendRow();
            for (int c = 0; c < columns.size(); ++c)
                table.setValue(row, c, readValue(stmt, SQLUSMALLINT(c + 1), columns[c].cType));
        }
        return table;
    }

    qint64 execute(const QString& sql, const Params& params, Cancellation& cancellation) override {
        OdbcHandle stmt(SQL_HANDLE_STMT, m_dbc.get());
        const Cancellation::Watch watch = cancelledBy(cancellation, stmt);
        run(stmt, sql, params);
        SQLLEN rows = 0;
        stmt.check(SQLRowCount(stmt.get(), &rows), "contar linhas");
        return rows;
    }

private:
    static void refuseWhenCancelled(const Cancellation& cancellation) {
        if (cancellation.isCancelled())
            throw DbError(interruptedMessage());
    }

    // While the statement runs, a cancel asks the server to stop it (SQLCancel, from the
    // cancelling thread); the statement then fails with the server's message. One already
    // cancelled never starts.
    static Cancellation::Watch cancelledBy(Cancellation& cancellation, const OdbcHandle& stmt) {
        refuseWhenCancelled(cancellation);
        return Cancellation::Watch(cancellation, [handle = stmt.get()] { SQLCancel(handle); });
    }

    static SQLHANDLE initialised(const OdbcHandle& env) {
        env.check(SQLSetEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
                  "configurar ODBC");
        return env.get();
    }

    static void run(const OdbcHandle& stmt, const QString& sql, const Params& params) {
        const QVector<ParamMarker> markers = findParamMarkers(sql);
        std::vector<BoundValue> values(size_t(markers.size()));
        for (qsizetype i = 0; i < markers.size(); ++i) {
            bindOne(stmt, SQLUSMALLINT(i + 1), boundParam(params, markers[i].name),
                    values[size_t(i)]);
        }
        std::u16string text = utf16(statementWithMarkers(sql, markers));
        stmt.check(SQLExecDirectW(stmt.get(), wide(text), SQLINTEGER(text.size())),
                   "executar comando");
    }

    static QVector<ResultColumn> describeResult(const OdbcHandle& stmt) {
        SQLSMALLINT columnCount = 0;
        stmt.check(SQLNumResultCols(stmt.get(), &columnCount), "descrever resultado");
        QVector<ResultColumn> columns;
        for (SQLUSMALLINT c = 1; c <= columnCount; ++c)
            columns.append(describe(stmt, c));
        return columns;
    }

    static ResultColumn describe(const OdbcHandle& stmt, SQLUSMALLINT column) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, scale = 0, nullable = 0;
        SQLULEN precision = 0;
        stmt.check(SQLDescribeColW(stmt.get(), column, name, SQLSMALLINT(std::size(name)),
                                   &nameLength, &sqlType, &precision, &scale, &nullable),
                   "descrever coluna");
        const ColumnReading reading = mapColumnType(sqlType, precision, scale);
        ResultColumn result;
        result.field.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                               qMin<qsizetype>(nameLength, std::size(name) - 1));
        result.field.type = reading.type;
        if (reading.type == DataType::Text)
            result.field.size = int(precision);
        result.cType = reading.cType;
        return result;
    }

    OdbcHandle m_env;
    OdbcHandle m_dbc;
};

} // namespace

std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings) {
    return std::make_unique<OdbcSession>(settings);
}

} // namespace dbaccess::odbc

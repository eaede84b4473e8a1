/*
 * Serves the rows of an embedded table through an ODBC cursor. The constructor describes each
 * column once. fetch advances the current row and resets the per-column count of bytes already
 * handed out. getData reads that count, so a value comes out in pieces across calls and later
 * reads of it answer SQL_NO_DATA. getData converts the stored value to the requested C type
 * through text, number or the raw value, and putPiece copies text and binary data, warning when it
 * truncates. Failures are thrown as DriverFailure, which onHandle turns into diagnostics.
 */
#include "ResultCursor.h"

#include "Diagnostics.h"
#include "UnsupportedCTypes.h"
#include "dbaccess/DateText.h"

#include <QLocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlext.h>

namespace oracledouble {

namespace {

// Characters of the longest value of a text column; 0 for any other.
int longestText(const dbaccess::Table& table, int column) {
    // Counts QString UTF-16 units, so a character outside the basic plane counts as two. The
    // result sizes the VARCHAR2 description of a computed text column.
    int longest = 0;
    if (table.column(column).type == dbaccess::DataType::Text)
        for (int row = 0; row < table.rowCount(); ++row)
            longest = qMax(longest, int(table.text(row, column).size()));
    return longest;
}

// Copies the value whole without consulting any buffer length, so the target must hold sizeof
// value bytes.
template <typename T> SQLRETURN putFixed(const T& value, SQLPOINTER target, SQLLEN* indicator) {
    std::memcpy(target, &value, sizeof value);
    if (indicator)
        *indicator = SQLLEN(sizeof value);
    return SQL_SUCCESS;
}

} // namespace

// A column named in aggregates takes the aggregate description, matched by name; any other column
// takes its declared or computed one. m_taken stays empty until the first fetch fills it.
ResultCursor::ResultCursor(dbaccess::Table table, const DatabaseCharset& charset,
                           const QSet<QString>& aggregates, AggregateSqlType aggregateType)
    : m_table(std::move(table)), m_charset(charset) {
    for (int c = 0; c < m_table.columnCount(); ++c) {
        const dbaccess::ColumnInfo& column = m_table.column(c);
        m_columns.append(aggregates.contains(column.name)
                             ? describeAggregate(column.name, aggregateType)
                             : describeColumn(column, longestText(m_table, c)));
    }
}

// The row stops at rowCount, so fetching past the end keeps returning false without moving
// further. m_taken is refilled with -1 on every call. Example: with two rows the calls return
// true, true, false, false, and m_row goes 0, 1, 2, 2.
bool ResultCursor::fetch() {
    if (m_row < m_table.rowCount())
        ++m_row;
    m_taken.fill(-1, m_columns.size());
    return m_row < m_table.rowCount();
}

// Renders the current value as text. An integer is written plainly, a float in its shortest
// round-trip form, and a date through toDbDateText. A blob becomes uppercase hex, and a text goes
// through the charset's stored form.
QString ResultCursor::text(int column) const {
    const QVariant value = m_table.value(m_row, column);
    switch (m_table.column(column).type) {
    case dbaccess::DataType::Integer:
        return QString::number(value.toLongLong());
    case dbaccess::DataType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case dbaccess::DataType::Date:
    case dbaccess::DataType::DateTime:
        return dbaccess::toDbDateText(value.toDateTime());
    case dbaccess::DataType::Blob:
        return QString::fromLatin1(value.toByteArray().toHex().toUpper());
    case dbaccess::DataType::Text:
    case dbaccess::DataType::Unknown:
        break;
    }
    return m_charset.stored(value.toString());
}

double ResultCursor::number(int column) const {
    const dbaccess::DataType type = m_table.column(column).type;
    if (type == dbaccess::DataType::Integer || type == dbaccess::DataType::Float)
        return m_table.number(m_row, column);
    // Oracle converts a text that holds a number, and refuses any other.
    bool ok = false;
    const double value = text(column).trimmed().toDouble(&ok);
    // A numeric text converts. A text like "12abc" fails with ORA-01722, and so do a date and a
    // blob, even when their rendered text parses as a number.
    if (!ok || type != dbaccess::DataType::Text)
        throw DriverFailure(oracleError(QStringLiteral("ORA-01722: número inválido")));
    return value;
}

SQLRETURN ResultCursor::putPiece(int column, const QByteArray& whole, SQLLEN terminator,
                                 SQLPOINTER target, SQLLEN bufferLength, SQLLEN* indicator,
                                 Diagnostics& diagnostics) {
    // taken is a reference into m_taken, so each piece advances the count the next call starts
    // from.
    qsizetype& taken = m_taken[column];
    // Once a value has been handed out whole, further reads find no data. An empty value is still
    // handed out once: its first read sends 0 bytes with SQL_SUCCESS.
    if (taken >= 0 && taken >= whole.size())
        return SQL_NO_DATA;
    const qsizetype offset = qMax<qsizetype>(0, taken);
    const qsizetype remaining = whole.size() - offset;
    // Reports the bytes still unsent from this offset, not the whole value's length, so each later
    // piece reports less.
    if (indicator)
        *indicator = SQLLEN(remaining);
    // After space is left for the terminator, the room is cut to whole units, so a wide text never
    // ends on half a character. Example: a buffer of 9 bytes with a 2-byte terminator leaves 7
    // bytes, cut to 6, which is three UTF-16 units. Binary data uses unit 1 and has no terminator.
    const SQLLEN unit = qMax<SQLLEN>(1, terminator);
    const qsizetype room = qMax<SQLLEN>(0, bufferLength - terminator) / unit * unit;
    const qsizetype piece = qMin(remaining, room);
    auto* bytes = static_cast<char*>(target);
    std::memcpy(bytes, whole.constData() + offset, size_t(piece));
    // The terminator goes right after the piece, and is written only when the buffer has room for
    // it.
    if (terminator > 0 && bufferLength >= terminator)
        std::memset(bytes + piece, 0, size_t(terminator));
    taken = offset + piece;
    if (piece == remaining)
        return SQL_SUCCESS;
    // Warning 01004 together with SQL_SUCCESS_WITH_INFO tells the client that more of the value
    // remains for another call.
    diagnostics.add(driverError("01004", QStringLiteral("Dados de texto truncados à direita")));
    return SQL_SUCCESS_WITH_INFO;
}

SQLRETURN ResultCursor::getData(int column, SQLSMALLINT cType, SQLPOINTER target,
                                SQLLEN bufferLength, SQLLEN* indicator, Diagnostics& diagnostics) {
    // The 64-bit C types are refused before the cursor state or the column number is checked.
    refuseUnsupportedCType(cType);
    if (m_row < 0 || m_row >= m_table.rowCount())
        throw DriverFailure(driverError("24000", QStringLiteral("Estado de cursor inválido")));
    if (column < 0 || column >= columnCount())
        throw DriverFailure(driverError("07009", QStringLiteral("Número de coluna inválido")));
    const bool isText = cType == SQL_C_WCHAR || cType == SQL_C_CHAR || cType == SQL_C_BINARY;
    // A null is reported once, through the indicator; without an indicator the read fails with
    // 22002. A second read of the same null finds no data.
    if (m_table.isNull(m_row, column)) {
        if (m_taken[column] >= 0)
            return SQL_NO_DATA;
        if (!indicator)
            throw DriverFailure(
                driverError("22002", QStringLiteral("Indicador necessário para um valor nulo")));
        *indicator = SQL_NULL_DATA;
        m_taken[column] = 0;
        return SQL_SUCCESS;
    }
    // A fixed-size target is filled in one read. Marking the column taken here makes the next read
    // of it answer SQL_NO_DATA.
    if (!isText) {
        if (m_taken[column] >= 0)
            return SQL_NO_DATA;
        m_taken[column] = 0;
    }
    switch (cType) {
    case SQL_C_WCHAR: {
        const QString value = text(column);
        // Sends the QString's UTF-16 units as raw bytes, with a two-byte zero as terminator.
        return putPiece(column,
                        QByteArray(reinterpret_cast<const char*>(value.utf16()),
                                   value.size() * qsizetype(sizeof(char16_t))),
                        SQLLEN(sizeof(char16_t)), target, bufferLength, indicator, diagnostics);
    }
    case SQL_C_CHAR:
        // Sends the text encoded in the database charset, with a one-byte terminator.
        return putPiece(column, m_charset.encode(text(column)), 1, target, bufferLength, indicator,
                        diagnostics);
    case SQL_C_BINARY:
        // Sends the bytes the stored value converts to, with no terminator.
        return putPiece(column, m_table.value(m_row, column).toByteArray(), 0, target, bufferLength,
                        indicator, diagnostics);
    case SQL_C_DOUBLE:
        return putFixed(number(column), target, indicator);
    case SQL_C_SLONG: {
        const double value = number(column);
        // Cuts toward zero and checks the range before casting. Example: 2.7 stores 2 with warning
        // 01S07, -3.0 stores -3 with no warning, and 3e9 fails with 22003.
        const double whole = std::trunc(value);
        using Limits = std::numeric_limits<SQLINTEGER>;
        if (whole < double(Limits::min()) || whole > double(Limits::max()))
            throw DriverFailure(
                driverError("22003", QStringLiteral("Valor numérico fora do intervalo")));
        const SQLRETURN result = putFixed(SQLINTEGER(whole), target, indicator);
        if (whole == value)
            return result;
        // What a driver does when a client asks a whole number of a number with decimals.
        diagnostics.add(driverError("01S07", QStringLiteral("Truncamento fracionário")));
        return SQL_SUCCESS_WITH_INFO;
    }
    case SQL_C_TYPE_TIMESTAMP: {
        const dbaccess::DataType type = m_table.column(column).type;
        if (type != dbaccess::DataType::Date && type != dbaccess::DataType::DateTime)
            throw DriverFailure(driverError(
                "07006", QStringLiteral("Conversão de tipo não permitida para data e hora")));
        // Only date columns convert. Milliseconds are scaled to the struct's nanoseconds, so 250
        // ms becomes a fraction of 250000000.
        const QDateTime moment = m_table.value(m_row, column).toDateTime();
        const SQL_TIMESTAMP_STRUCT value{
            SQLSMALLINT(moment.date().year()),          SQLUSMALLINT(moment.date().month()),
            SQLUSMALLINT(moment.date().day()),          SQLUSMALLINT(moment.time().hour()),
            SQLUSMALLINT(moment.time().minute()),       SQLUSMALLINT(moment.time().second()),
            SQLUINTEGER(moment.time().msec()) * 1000000};
        return putFixed(value, target, indicator);
    }
    }
    // A C type that none of the cases above handles ends here with HY003.
    throw DriverFailure(
        driverError("HY003", QStringLiteral("Tipo C %1 fora do intervalo").arg(cType)));
}

} // namespace oracledouble

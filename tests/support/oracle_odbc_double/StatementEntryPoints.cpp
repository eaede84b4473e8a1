// The ODBC calls on statements: run with bound parameters, then describe and read the rows.

#include "EntryGuard.h"
#include "WideText.h"

#include <optional>
#include <sqlext.h>
#include <sqlucode.h>

using namespace oracledouble;

namespace {

// A statement without a cursor, one that has not produced rows, fails here with 24000, invalid
// cursor state.
ResultCursor& rowsOf(Statement& statement) {
    if (ResultCursor* cursor = statement.cursor())
        return *cursor;
    throw DriverFailure(driverError("24000", QStringLiteral("Estado de cursor inválido")));
}

// ODBC counts columns from 1 and the cursor from 0. Column 0 and any number past the column count
// fail with 07009.
const OracleColumn& columnOf(Statement& statement, SQLUSMALLINT number) {
    ResultCursor& rows = rowsOf(statement);
    if (number < 1 || number > rows.columnCount())
        throw DriverFailure(driverError("07009", QStringLiteral("Número de coluna inválido")));
    return rows.column(number - 1);
}

// The concise type's verbose form, as SQL_DESC_TYPE gives it: the date-time types share one.
SQLSMALLINT verboseType(SQLSMALLINT sqlType) {
    return sqlType == SQL_TYPE_TIMESTAMP || sqlType == SQL_TYPE_DATE ? SQL_DATETIME : sqlType;
}

// The number SQLColAttribute gives for a field of a column; nullopt for a text field.
std::optional<SQLLEN> numericAttribute(const OracleColumn& column, SQLUSMALLINT field) {
    // The four length fields all report the same column size, so a NUMBER without precision shows
    // 0 for both its precision and its length.
    switch (field) {
    case SQL_DESC_CONCISE_TYPE:
        return column.sqlType;
    case SQL_DESC_TYPE:
        return verboseType(column.sqlType);
    case SQL_DESC_PRECISION:
    case SQL_DESC_LENGTH:
    case SQL_DESC_OCTET_LENGTH:
    case SQL_DESC_DISPLAY_SIZE:
        return SQLLEN(column.columnSize);
    case SQL_DESC_SCALE:
        return column.decimalDigits;
    case SQL_DESC_NULLABLE:
        return SQL_NULLABLE_UNKNOWN;
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_AUTO_UNIQUE_VALUE:
    case SQL_DESC_FIXED_PREC_SCALE:
        return SQL_FALSE;
    case SQL_DESC_SEARCHABLE:
        return SQL_PRED_SEARCHABLE;
    case SQL_DESC_UPDATABLE:
        // Reports SQL_ATTR_READONLY as the updatability of every column.
        return SQL_ATTR_READONLY;
    }
    return std::nullopt;
}

} // namespace

extern "C" {

// Decodes the statement text from UTF-16, honouring SQL_NTS, before running it. Anything execute
// throws becomes SQL_ERROR with a diagnostic through onHandle.
SQLRETURN SQL_API SQLExecDirectW(SQLHSTMT stmt, SQLWCHAR* text, SQLINTEGER length) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        statement.execute(wideText(text, length));
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLBindParameter(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT direction,
                                   SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN columnSize,
                                   SQLSMALLINT decimalDigits, SQLPOINTER buffer,
                                   SQLLEN bufferLength, SQLLEN* indicator) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        // Output and input-output parameters are refused with HYC00 before anything is bound.
        if (direction != SQL_PARAM_INPUT)
            throw DriverFailure(
                driverError("HYC00", QStringLiteral("Só parâmetros de entrada são suportados")));
        statement.bind(
            number, {cType, sqlType, columnSize, decimalDigits, buffer, bufferLength, indicator});
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLBindCol(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT cType,
                             SQLPOINTER target, SQLLEN capacity, SQLLEN* indicator) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        statement.bindColumn(number, {cType, target, capacity, indicator});
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT stmt, SQLSMALLINT* count) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        *count = statement.cursor() ? SQLSMALLINT(statement.cursor()->columnCount()) : 0;
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLDescribeColW(SQLHSTMT stmt, SQLUSMALLINT number, SQLWCHAR* name,
                                  SQLSMALLINT nameCapacity, SQLSMALLINT* nameLength,
                                  SQLSMALLINT* sqlType, SQLULEN* columnSize,
                                  SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        const OracleColumn& column = columnOf(statement, number);
        // Counts the name length in characters, not bytes, and reports the whole name even when
        // the buffer cuts it.
        if (nameLength)
            *nameLength = SQLSMALLINT(column.name.size());
        if (sqlType)
            *sqlType = column.sqlType;
        if (columnSize)
            *columnSize = column.columnSize;
        if (decimalDigits)
            *decimalDigits = column.decimalDigits;
        if (nullable)
            *nullable = SQL_NULLABLE_UNKNOWN;
        // putWideText returns true when it had to cut the name, which turns the call into
        // SQL_SUCCESS_WITH_INFO with 01004.
        if (!putWideText(column.name, name, nameCapacity))
            return SQL_SUCCESS;
        statement.diagnostics.add(
            driverError("01004", QStringLiteral("Dados de texto truncados à direita")));
        return SQL_SUCCESS_WITH_INFO;
    });
}

SQLRETURN SQL_API SQLColAttributeW(SQLHSTMT stmt, SQLUSMALLINT number, SQLUSMALLINT field,
                                   SQLPOINTER text, SQLSMALLINT textBytes, SQLSMALLINT* textLength,
                                   SQLLEN* numeric) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        // Answers SQL_DESC_COUNT before the column number is checked, so any number works for it;
        // a cursor is still required.
        if (field == SQL_DESC_COUNT) {
            if (numeric)
                *numeric = rowsOf(statement).columnCount();
            return SQL_SUCCESS;
        }
        const OracleColumn& column = columnOf(statement, number);
        // A numeric field returns here without touching the text buffer.
        if (const auto value = numericAttribute(column, field)) {
            if (numeric)
                *numeric = *value;
            return SQL_SUCCESS;
        }
        QString value;
        switch (field) {
        case SQL_DESC_NAME:
        case SQL_DESC_LABEL:
        case SQL_DESC_BASE_COLUMN_NAME:
            value = column.name;
            break;
        case SQL_DESC_TYPE_NAME:
        case SQL_DESC_LOCAL_TYPE_NAME:
            value = column.typeName;
            break;
        // These text fields are answered with an empty string.
        case SQL_DESC_BASE_TABLE_NAME:
        case SQL_DESC_TABLE_NAME:
        case SQL_DESC_SCHEMA_NAME:
        case SQL_DESC_CATALOG_NAME:
        case SQL_DESC_LITERAL_PREFIX:
        case SQL_DESC_LITERAL_SUFFIX:
            break;
        default:
            throw DriverFailure(
                driverError("HY091", QStringLiteral("Campo de descritor %1 inválido").arg(field)));
        }
        // Unlike SQLDescribeColW, this length is in bytes: a 6-character name reports 12.
        if (textLength)
            *textLength = SQLSMALLINT(value.size() * qsizetype(sizeof(SQLWCHAR)));
        // Turns the byte capacity into characters, so an odd byte count loses its last byte.
        // Example: 9 bytes hold 4 characters, one of them the terminating zero.
        if (!putWideText(value, static_cast<SQLWCHAR*>(text),
                         textBytes / SQLSMALLINT(sizeof(SQLWCHAR))))
            return SQL_SUCCESS;
        statement.diagnostics.add(
            driverError("01004", QStringLiteral("Dados de texto truncados à direita")));
        return SQL_SUCCESS_WITH_INFO;
    });
}

SQLRETURN SQL_API SQLFetch(SQLHSTMT stmt) {
    return onHandle<Statement>(stmt, [](Statement& statement) {
        statement.refuseWhenCancelled();
        // The bound columns are filled only when fetch found a row. Past the end the call answers
        // SQL_NO_DATA and leaves the bound buffers untouched.
        return rowsOf(statement).fetch() ? statement.putBoundColumns() : SQL_NO_DATA;
    });
}

// Called from another thread while the statement runs, so it leaves the statement's
// diagnostics to the call it stops.
SQLRETURN SQL_API SQLCancel(SQLHSTMT stmt) {
    if (!stmt)
        return SQL_INVALID_HANDLE;
    // Bypasses onHandle, so the statement's diagnostics are not cleared and nothing thrown here is
    // caught.
    static_cast<Statement&>(*static_cast<Handle*>(stmt)).cancel();
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetData(SQLHSTMT stmt, SQLUSMALLINT number, SQLSMALLINT cType,
                             SQLPOINTER target, SQLLEN capacity, SQLLEN* indicator) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        // Shifts the ODBC column number to the cursor's count from 0, so column 0 becomes -1 and
        // fails with 07009 inside getData.
        return rowsOf(statement).getData(int(number) - 1, cType, target, capacity, indicator,
                                         statement.diagnostics);
    });
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT stmt, SQLLEN* count) {
    return onHandle<Statement>(stmt, [&](Statement& statement) {
        *count = statement.rowCount();
        return SQL_SUCCESS;
    });
}

} // extern "C"

/*
 * Gives each test a private in-memory SQLite database with the Oracle functions registered. It
 * evaluates single expressions through SELECT, returning the first value or the error message.
 */
#include "FunctionDatabase.h"

#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/OracleFunctions.h"
#include "dbaccess/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace dbaccess::sqlite::test {

namespace {

DatabaseHandle openMemoryDatabase() {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return DatabaseHandle(raw);
}

// Maps column 0's storage class to a variant: a 64-bit integer, a double, UTF-8 text, bytes of the
// reported length, or an invalid variant for NULL.
QVariant firstValue(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, 0));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, 0);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                          sqlite3_column_bytes(statement, 0));
    default:
        return QVariant();
    }
}

} // namespace

// m_db is declared before m_clock, so the functions are registered on an already open handle. The
// clock they return lives as long as this object.
FunctionDatabase::FunctionDatabase(const QString& userName)
    : m_db(openMemoryDatabase()), m_clock(registerOracleFunctions(m_db.get(), userName)) {}

QVariant FunctionDatabase::value(const QString& expression) const {
    SqliteStatement statement(m_db.get(), QStringLiteral("SELECT ") + expression);
    // A statement that yields no row gives a null variant.
    return statement.step() ? firstValue(statement.handle()) : QVariant();
}

QString FunctionDatabase::error(const QString& expression) const {
    try {
        value(expression);
    } catch (const DbError& error) {
        return error.message();
    }
    return QString();
}

void FunctionDatabase::execute(const QString& sql) const {
    SqliteStatement(m_db.get(), sql).run();
}

std::string describe(const QVariant& value) {
    if (value.isNull())
        return "NULL";
    return std::string(value.typeName()) + " " + value.toString().toStdString();
}

} // namespace dbaccess::sqlite::test

/*
 * Wraps SQLite prepared statements, plain script execution and transactions, turning every failing
 * return code into a DbError that carries the connection's latest error message. A Statement is
 * prepared in its constructor, then bound, stepped until step returns false, optionally reset for
 * reuse, and finalized in its destructor. A Transaction begins in its constructor and rolls back
 * in its destructor unless commit succeeded.
 */
#include "Statement.h"

#include "dbaccess/DbError.h"

namespace erpdb {

namespace {

// The message is read from the connection, so fail must run straight after the failing call,
// before another call overwrites it.
[[noreturn]] void fail(sqlite3* db) {
    throw dbaccess::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK)
        fail(db);
}

} // namespace

Statement::Statement(sqlite3* db, const char* sql) : m_db(db) {
    check(db, sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which matters because the local array is freed
    // on return.
    check(m_db,
          sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

void Statement::bind(int index, const QByteArray& value) {
    check(m_db,
          sqlite3_bind_blob(m_stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT));
}

void Statement::bindText(int index, QByteArrayView utf8) {
    check(m_db, sqlite3_bind_text(m_stmt, index, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT));
}

void Statement::bind(int index, qint64 value) {
    check(m_db, sqlite3_bind_int64(m_stmt, index, value));
}

void Statement::bind(int index, double value) {
    check(m_db, sqlite3_bind_double(m_stmt, index, value));
}

void Statement::bindValue(int index, sqlite3_value* value) {
    check(m_db, sqlite3_bind_value(m_stmt, index, value));
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any code other than a row or done, such as a constraint failure or a busy file, throws.
    fail(m_db);
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    // Bindings go back to NULL, so a reused statement never carries over values from its last run.
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString Statement::text(int column) const {
    // The text is fetched before its byte count, so the count is of the UTF-8 form; passing the
    // length keeps embedded zero bytes.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_stmt, column));
}

QByteArray Statement::utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QByteArray(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArray Statement::blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
    return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

void execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw dbaccess::DbError(message);
    }
}

Transaction::Transaction(sqlite3* db) : m_db(db) {
    execute(db, "BEGIN");
}

Transaction::~Transaction() {
    // Rollback errors are ignored, so the destructor never throws.
    if (m_open)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    // If COMMIT throws, m_open stays true and the destructor still rolls back.
    execute(m_db, "COMMIT");
    m_open = false;
}

} // namespace erpdb

/*
 * Wraps one SQLite prepared statement. The constructor prepares the UTF-8 text and turns a failure
 * into DbError, with its own message when SQLite's parser runs out of nesting room. The bind
 * methods set numbered "?N" parameters, step and run advance the statement, and the destructor
 * finalizes it. Every other SQLite result code goes through check, which raises DbError with the
 * connection's latest message.
 */
#include "SqliteStatement.h"

#include "SqliteError.h"
#include "dbaccess/DbError.h"

#include <sqlite3.h>

namespace dbaccess::sqlite {

namespace {

// SQLite's own parser holds less nesting than the statement translation does.
bool isNestingOverflow(sqlite3* db) {
    // sqlite3_errmsg reports the connection's most recent error, so this must run right after the
    // failed prepare and before any other call on db.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    return message == u"parser stack overflow" ||
           message.startsWith(QLatin1String("Expression tree is too large"));
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : m_db(db) {
    const QByteArray utf8 = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, nullptr);
    // The nesting test runs before check(rc) so that these two parser errors get the explanatory
    // message instead of the generic one.
    if (rc != SQLITE_OK && isNestingOverflow(db))
        throw DbError(QStringLiteral("statement nested too deeply for the embedded database (%1); "
                                     "write it with fewer nested subqueries, function calls or "
                                     "parentheses, or shorter chains of arithmetic")
                          .arg(QString::fromUtf8(sqlite3_errmsg(db))));
    check(rc);
    // sqlite3_prepare_v2 returns SQLITE_OK with a null handle when the text holds only whitespace
    // or comments.
    if (!m_statement)
        throw DbError(QStringLiteral("The statement is empty"));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

int SqliteStatement::parameterCount() const {
    return sqlite3_bind_parameter_count(m_statement);
}

bool SqliteStatement::usesParameter(int number) const {
    // A name exists only for numbers the text actually writes. For example, text using ?1 and ?3
    // has a count of 3, but number 2 has no name and returns false.
    return sqlite3_bind_parameter_name(m_statement, number) != nullptr;
}

void SqliteStatement::bindNull(int number) {
    check(sqlite3_bind_null(m_statement, number));
}

void SqliteStatement::bindInteger(int number, qint64 value) {
    check(sqlite3_bind_int64(m_statement, number, value));
}

void SqliteStatement::bindDouble(int number, double value) {
    check(sqlite3_bind_double(m_statement, number, value));
}

void SqliteStatement::bindText(int number, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this method returns.
    check(sqlite3_bind_text64(m_statement, number, utf8.constData(), sqlite3_uint64(utf8.size()),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::bindBlob(int number, const QByteArray& value) {
    // The blob is copied for the same reason, so the caller may change or free value afterwards.
    check(sqlite3_bind_blob64(m_statement, number, value.constData(), sqlite3_uint64(value.size()),
                              SQLITE_TRANSIENT));
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE means no more rows; any other code becomes DbError carrying the connection's
    // message.
    if (rc != SQLITE_DONE)
        throwSqliteError(m_db);
    return false;
}

void SqliteStatement::run() {
    while (step()) {
    }
}

void SqliteStatement::check(int rc) const {
    if (rc != SQLITE_OK)
        throwSqliteError(m_db);
}

} // namespace dbaccess::sqlite

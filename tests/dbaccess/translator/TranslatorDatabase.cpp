/*
 * Test harness that translates Oracle statements with the translator and runs them on the SQLite
 * connection held by m_functions. The catalog used for translation reads that same connection.
 * rows translates a statement and binds each named parameter by position, looking it up by
 * case-insensitive name. It then steps the first statement and renders every row as column texts
 * joined by "|". error runs rows and returns the DbError message, or an empty string on success.
 */
#include "TranslatorDatabase.h"

#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteStatement.h"
#include "dbaccess/sqlite/Translator.h"

#include <sqlite3.h>

namespace dbaccess::sqlite::test {

namespace {

// Int and LongLong bind as integers and Double as a double; any other value binds as NULL when it
// is null, or else as its text, so a QString "12" arrives as text.
void bindValue(SqliteStatement& statement, int number, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        statement.bindInteger(number, value.toLongLong());
        break;
    case QMetaType::Double:
        statement.bindDouble(number, value.toDouble());
        break;
    default:
        if (value.isNull())
            statement.bindNull(number);
        else
            statement.bindText(number, value.toString());
    }
}

// Renders values the way the tests compare them: NULL as the word NULL, and floats through
// QString::number, so 1.0 prints as "1" and 12.5 as "12.5".
QString columnText(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QStringLiteral("NULL");
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(statement, column));
    default:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
}

// Names match case-insensitively, so a test may pass "quebra_pedido" for :QUEBRA_PEDIDO. A
// parameter the test does not give throws DbError, which error() then returns.
QVariant paramValue(const QVariantMap& params, const QString& name) {
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    throw DbError(QStringLiteral("test binds no parameter ") + name);
}

} // namespace

// The initializer uses m_functions' handle, which requires m_functions to be declared before
// m_catalog.
TranslatorDatabase::TranslatorDatabase() : m_catalog(m_functions.handle()) {
    // As the embedded driver opens its files: a double-quoted name is never a string.
    sqlite3_db_config(handle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

void TranslatorDatabase::execute(const QStringList& sqliteStatements) const {
    for (const QString& sql : sqliteStatements)
        m_functions.execute(sql);
}

Translation TranslatorDatabase::translate(const QString& oracleSql) const {
    return sqlite::translate(oracleSql, m_catalog);
}

QStringList TranslatorDatabase::rows(const QString& oracleSql, const QVariantMap& params) const {
    const Translation translation = translate(oracleSql);
    // Only the first translated statement runs, so the later statements of a block are never run
    // here; parameters bind at 1-based positions in paramNames order.
    SqliteStatement statement(handle(), translation.statements.first());
    for (int i = 0; i < translation.paramNames.size(); ++i)
        bindValue(statement, i + 1, paramValue(params, translation.paramNames.at(i)));
    QStringList rows;
    while (statement.step()) {
        QStringList values;
        for (int c = 0; c < sqlite3_column_count(statement.handle()); ++c)
            values.append(columnText(statement.handle(), c));
        rows.append(values.join(u'|'));
    }
    return rows;
}

QStringList TranslatorDatabase::columnNames(const QString& oracleSql) const {
    // Names are read from the prepared statement without stepping it, so no row is produced.
    SqliteStatement statement(handle(), translate(oracleSql).statements.first());
    QStringList names;
    for (int c = 0; c < sqlite3_column_count(statement.handle()); ++c)
        names.append(QString::fromUtf8(sqlite3_column_name(statement.handle(), c)));
    return names;
}

QString TranslatorDatabase::error(const QString& oracleSql, const QVariantMap& params) const {
    // Only DbError is caught; any other exception from rows reaches the test.
    try {
        rows(oracleSql, params);
    } catch (const DbError& error) {
        return error.message();
    }
    return QString();
}

} // namespace dbaccess::sqlite::test

/*
 * Builds one parameterised INSERT per table and runs it once per row. TableWriter checks the value
 * count, has each SqlValue bind itself by kind from index 1, then steps and resets the statement
 * so it can take the next row.
 */
#include "TableWriter.h"

#include "dbaccess/DbError.h"

namespace erpdb::demo {

namespace {

// For table t and columns a, b this gives INSERT INTO "t" ("a","b") VALUES (?,?), with one marker
// per column, which is the count that insert checks.
QByteArray insertStatement(const QString& table, const QStringList& columns) {
    QStringList quoted;
    QStringList markers;
    for (const QString& column : columns) {
        quoted << QLatin1Char('"') + column + QLatin1Char('"');
        markers << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
        .arg(table, quoted.join(QLatin1Char(',')), markers.join(QLatin1Char(',')))
        .toUtf8();
}

} // namespace

SqlValue SqlValue::blob(const QByteArray& bytes) {
    SqlValue value;
    value.m_kind = Kind::Blob;
    value.m_bytes = bytes;
    return value;
}

void SqlValue::bind(sqlite3_stmt* statement, int index) const {
    switch (m_kind) {
    case Kind::Null:
        sqlite3_bind_null(statement, index);
        break;
    case Kind::Integer:
        sqlite3_bind_int64(statement, index, m_integer);
        break;
    case Kind::Real:
        sqlite3_bind_double(statement, index, m_real);
        break;
    case Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the bound value need not outlive this
        // SqlValue until the step.
        sqlite3_bind_text(statement, index, m_bytes.constData(), int(m_bytes.size()),
                          SQLITE_TRANSIENT);
        break;
    case Kind::Blob:
        sqlite3_bind_blob(statement, index, m_bytes.constData(), int(m_bytes.size()),
                          SQLITE_TRANSIENT);
        break;
    }
}

TableWriter::TableWriter(sqlite3* db, const QString& table, const QStringList& columns)
    : m_table(table), m_columns(int(columns.size())),
      m_statement(db, insertStatement(table, columns).constData()) {}

void TableWriter::insert(std::initializer_list<SqlValue> values) {
    // Checked before any bind, so a wrong count throws with the statement untouched.
    if (int(values.size()) != m_columns)
        throw dbaccess::DbError(QStringLiteral("Demo plant: %1 values for the %2 columns of %3")
                                    .arg(values.size())
                                    .arg(m_columns)
                                    .arg(m_table));
    int index = 1;
    for (const SqlValue& value : values)
        value.bind(m_statement.handle(), index++);
    m_statement.step();
    // The reset readies the same prepared statement for the next row, whose binds overwrite these.
    m_statement.reset();
    ++m_rows;
}

} // namespace erpdb::demo

/*
 * Wraps one read-only sqlite3 connection. Each query is prepared into a Statement that finalizes
 * itself when it goes out of scope, its ":name" parameters bound from the bindings list, and is
 * then stepped row by row. rows() converts every column into a QVariant and keeps the rows, while
 * stepThrough() fetches the same columns and only counts the rows. Any SQLite error from open,
 * prepare, bind or step becomes a std::runtime_error carrying the connection's error message.
 */
#include "SqliteReader.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

// Reads the message from the connection, so it reports the latest failed call made on db.
[[noreturn]] void fail(sqlite3* db) {
    throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace

void SqliteReader::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteReader::SqliteReader(const QString& path) {
    // SQLITE_OPEN_READONLY is given without SQLITE_OPEN_CREATE, so a missing file fails here
    // instead of being created.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied into a std::string before sqlite3_close because the text belongs
        // to the connection handle, which sqlite3_open_v2 may have set even on failure.
        const std::string message = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        throw std::runtime_error(message);
    }
}

SqliteReader::~SqliteReader() {
    sqlite3_close(m_db);
}

SqliteReader::Statement SqliteReader::prepared(const QString& sql, const Bindings& bindings) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &raw, nullptr) != SQLITE_OK)
        fail(m_db);
    // The statement is wrapped before any binding, so a bind failure that throws still finalizes
    // it.
    Statement statement(raw);
    for (const auto& [name, value] : bindings) {
        // SQLite looks parameters up by their full name, prefix included. Index 0 means the
        // statement has no such name, and the binding is then skipped.
        const int index = sqlite3_bind_parameter_index(raw, (u':' + name).toUtf8().constData());
        if (index == 0)
            continue;
        int rc = SQLITE_OK;
        // Only qint64 and double bind as numbers. Any other non-null QVariant, an int or a QDate
        // included, binds as its toString() text.
        if (value.isNull()) {
            rc = sqlite3_bind_null(raw, index);
        } else if (value.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(raw, index, value.toLongLong());
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(raw, index, value.toDouble());
        } else {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because text is
            // destroyed at the end of this iteration.
            rc =
                sqlite3_bind_text(raw, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            fail(m_db);
    }
    return statement;
}

// Maps sqlite3_step's outcomes to true for a row, false when done, and an exception for anything
// else.
bool SqliteReader::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail(m_db);
    return false;
}

QVector<SqliteReader::Row> SqliteReader::rows(const QString& sql, const Bindings& bindings) {
    const Statement statement = prepared(sql, bindings);
    sqlite3_stmt* raw = statement.get();
    const int columns = sqlite3_column_count(raw);
    QVector<Row> result;
    while (step(raw)) {
        // Row(columns) starts every column as a null QVariant. NULL and any storage class the
        // switch does not handle, such as a blob, stay that way.
        Row row(columns);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_INTEGER:
                row[c] = qint64(sqlite3_column_int64(raw, c));
                break;
            case SQLITE_FLOAT:
                row[c] = sqlite3_column_double(raw, c);
                break;
            case SQLITE_TEXT:
                // The length comes from sqlite3_column_bytes, called after sqlite3_column_text, so
                // the text runs to its byte count rather than to a terminating zero.
                row[c] =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, c)),
                                      sqlite3_column_bytes(raw, c));
                break;
            default:
                break;
            }
        }
        result.append(row);
    }
    return result;
}

qint64 SqliteReader::stepThrough(const QString& sql, const Bindings& bindings) {
    const Statement statement = prepared(sql, bindings);
    sqlite3_stmt* raw = statement.get();
    const int columns = sqlite3_column_count(raw);
    qint64 rowCount = 0;
    while (step(raw)) {
        ++rowCount;
        // Values are fetched and dropped, so the per-column conversion cost is paid as in rows()
        // but no Row is allocated or kept.
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_INTEGER:
                sqlite3_column_int64(raw, c);
                break;
            case SQLITE_FLOAT:
                sqlite3_column_double(raw, c);
                break;
            case SQLITE_TEXT:
                sqlite3_column_text(raw, c);
                sqlite3_column_bytes(raw, c);
                break;
            default:
                break;
            }
        }
    }
    return rowCount;
}

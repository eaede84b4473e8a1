#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// A read-only sqlite3 connection of its own to the plant's file, for the hand-written
// queries: plain SQLite, none of the session's Oracle functions or server routines.
class SqliteReader {
public:
    using Row = QVector<QVariant>;
    // Values of ":name" parameters (qint64, double, QString or null); a name that the
    // statement does not use is skipped.
    using Bindings = QList<std::pair<QString, QVariant>>;

    explicit SqliteReader(const QString& path);
    ~SqliteReader();
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    // Every row, each column as an integer, a double, a text or null.
    QVector<Row> rows(const QString& sql, const Bindings& bindings);
    // Steps through every row reading each column's value without keeping it, as a consumer
    // that reads the row in place would; returns the number of rows.
    qint64 stepThrough(const QString& sql, const Bindings& bindings);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    Statement prepared(const QString& sql, const Bindings& bindings);
    bool step(sqlite3_stmt* statement);

    sqlite3* m_db = nullptr;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace erpdb {

// One prepared statement, finalized when it goes out of scope. Errors throw
// dbaccess::DbError with SQLite's message.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1.
    void bind(int index, const QString& value);
    void bind(int index, const QByteArray& value);
    void bindText(int index, QByteArrayView utf8);
    void bind(int index, qint64 value);
    void bind(int index, double value);
    void bindValue(int index, sqlite3_value* value);
    // Advances to the next row; false when there is none left.
    bool step();
    void reset();

    bool isNull(int column) const;
    QString text(int column) const;
    QByteArray utf8(int column) const;
    QByteArray blob(int column) const;
    qint64 integer(int column) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Runs one or more statements that return no rows.
void execute(sqlite3* db, const char* sql);

// A transaction rolled back unless committed, so a failure leaves the file as it was.
class Transaction {
public:
    explicit Transaction(sqlite3* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    sqlite3* m_db;
    bool m_open = true;
};

} // namespace erpdb

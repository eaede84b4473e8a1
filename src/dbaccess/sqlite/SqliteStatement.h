#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace dbaccess::sqlite {

// A prepared statement, finalized when it goes out of scope whatever happened to it.
class SqliteStatement {
public:
    // Throws DbError when SQLite rejects the text.
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* handle() const { return m_statement; }

    // Highest "?N" of the text, and whether the text uses that number at all.
    int parameterCount() const;
    bool usesParameter(int number) const;
    void bindNull(int number);
    void bindInteger(int number, qint64 value);
    void bindDouble(int number, double value);
    void bindText(int number, const QString& value);
    void bindBlob(int number, const QByteArray& value);

    // Moves to the next row; false when there is none. Throws DbError on failure.
    bool step();
    // Steps through every row, for statements whose rows nobody reads.
    void run();

private:
    void check(int rc) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace dbaccess::sqlite

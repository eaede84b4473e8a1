#pragma once

#include "dbaccess/sqlite/SqliteDatabase.h"
#include "dbaccess/sqlite/StatementClock.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <string>

namespace dbaccess::sqlite::test {

// A private in-memory database with the Oracle runtime functions, for checking what they
// return inside real statements.
class FunctionDatabase {
public:
    explicit FunctionDatabase(const QString& userName = QStringLiteral("operador"));

    sqlite3* handle() const { return m_db.get(); }
    StatementClock& clock() { return *m_clock; }

    // The first column of the first row of "SELECT expression": qint64, double, QString,
    // QByteArray or null. Throws DbError.
    QVariant value(const QString& expression) const;
    // The message of the DbError that "SELECT expression" raises; empty when none.
    QString error(const QString& expression) const;
    void execute(const QString& sql) const;

private:
    DatabaseHandle m_db;
    std::shared_ptr<StatementClock> m_clock;
};

// A value as the tests compare and print it: "NULL", "qlonglong 12", "double 1.5",
// "QString abc", so that an integer never passes for a float nor text for a number.
std::string describe(const QVariant& value);

} // namespace dbaccess::sqlite::test

#pragma once

#include "erpdb/Statement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace erpdb::demo {

// One column value of a demo row: nothing, a whole number, a decimal, a text or a blob.
class SqlValue {
public:
    SqlValue() = default; // null
    SqlValue(std::nullopt_t) {}
    SqlValue(int value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(qint64 value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(double value) : m_kind(Kind::Real), m_real(value) {}
    SqlValue(const char* text) : m_kind(text ? Kind::Text : Kind::Null), m_bytes(text) {}
    SqlValue(const QString& text) : m_kind(Kind::Text), m_bytes(text.toUtf8()) {}
    template <typename T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}
    static SqlValue blob(const QByteArray& bytes);

    void bind(sqlite3_stmt* statement, int index) const;

private:
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind m_kind = Kind::Null;
    qint64 m_integer = 0;
    double m_real = 0;
    QByteArray m_bytes;
};

// A prepared insert into one ERP table, reused for every row of the plant. It counts its
// rows and hands out the table's next key, so ids follow insertion order.
class TableWriter {
public:
    TableWriter(sqlite3* db, const QString& table, const QStringList& columns);

    void insert(std::initializer_list<SqlValue> values);
    qint64 nextId() { return ++m_lastId; }
    qint64 rows() const { return m_rows; }
    const QString& table() const { return m_table; }

private:
    QString m_table;
    int m_columns;
    Statement m_statement;
    qint64 m_rows = 0;
    qint64 m_lastId = 0;
};

} // namespace erpdb::demo

#include "SqliteResult.h"

#include "ColumnType.h"
#include "SqliteStatement.h"
#include "dbaccess/DbError.h"
#include "dbaccess/NumberRange.h"

#include <QHash>
#include <sqlite3.h>
#include <vector>

namespace dbaccess::sqlite {

namespace {

QByteArrayView bytesOf(sqlite3_stmt* statement, int column, int type) {
    const void* data = type == SQLITE_TEXT
                           ? static_cast<const void*>(sqlite3_column_text(statement, column))
                           : sqlite3_column_blob(statement, column);
    return QByteArrayView(static_cast<const char*>(data), sqlite3_column_bytes(statement, column));
}

// A number SQLite computed beyond Oracle's range ("1e400", an overflowing product) fails as
// Oracle's statement would, instead of reaching the user as "inf".
double oracleReal(sqlite3_stmt* statement, int column) {
    if (const std::optional<double> number =
            asOracleNumber(sqlite3_column_double(statement, column)))
        return *number;
    throw DbError(numericOverflowMessage(
        QStringLiteral("coluna %1")
            .arg(QString::fromUtf8(sqlite3_column_name(statement, column)))));
}

// Stores one cell of a column whose type is known.
void storeCell(Table& table, int row, int column, sqlite3_stmt* statement) {
    switch (const int type = sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        table.setInteger(row, column, sqlite3_column_int64(statement, column));
        break;
    case SQLITE_FLOAT:
        table.setDouble(row, column, oracleReal(statement, column));
        break;
    case SQLITE_TEXT:
        table.setUtf8(row, column, bytesOf(statement, column, type));
        break;
    case SQLITE_BLOB:
        table.setValue(row, column, bytesOf(statement, column, type).toByteArray());
        break;
    default:
        break;
    }
}

// A computed column keeps its values aside until the last row tells its type. Texts and
// blobs are kept once each, so a text repeated on many rows is copied and checked once.
class PendingColumn {
public:
    explicit PendingColumn(int column) : m_column(column) {}
    int column() const { return m_column; }

    void add(sqlite3_stmt* statement) {
        Value value{sqlite3_column_type(statement, m_column), {}};
        switch (value.type) {
        case SQLITE_INTEGER:
            value.integer = sqlite3_column_int64(statement, m_column);
            m_guess.addNumber();
            break;
        case SQLITE_FLOAT:
            value.real = oracleReal(statement, m_column);
            m_guess.addNumber();
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            value.pooled = pooled(bytesOf(statement, m_column, value.type), value.type);
            break;
        default:
            break;
        }
        m_values.push_back(value);
    }

    void storeInto(Table& table) const {
        table.setColumnType(m_column, m_guess.type());
        // A pooled value is converted and stored once, on the first row that holds it;
        // every later row takes that row's cell.
        std::vector<int> firstRow(m_pool.size(), -1);
        for (int row = 0; row < int(m_values.size()); ++row) {
            const Value& value = m_values[size_t(row)];
            switch (value.type) {
            case SQLITE_INTEGER:
                table.setInteger(row, m_column, value.integer);
                break;
            case SQLITE_FLOAT:
                table.setDouble(row, m_column, value.real);
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                int& first = firstRow[size_t(value.pooled)];
                if (first >= 0) {
                    table.copyCell(first, row, m_column);
                    break;
                }
                first = row;
                const QByteArray& bytes = m_pool[size_t(value.pooled)];
                if (value.type == SQLITE_TEXT)
                    table.setUtf8(row, m_column, bytes);
                else
                    table.setValue(row, m_column, bytes);
                break;
            }
            default:
                break;
            }
        }
    }

private:
    struct Value {
        int type;
        union {
            qint64 integer;
            double real;
            qint32 pooled;
        };
    };

    // Sorted rows repeat a client's or a line's text row after row, so the value of the
    // previous row is tried before the column's index.
    qint32 pooled(QByteArrayView bytes, int type) {
        qint32& previous = type == SQLITE_TEXT ? m_previousText : m_previousBlob;
        if (previous >= 0 && m_pool[size_t(previous)] == bytes)
            return previous;
        // The lookup key borrows SQLite's bytes; only a new value is copied.
        const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
        QHash<QByteArray, qint32>& index = type == SQLITE_TEXT ? m_textIndex : m_blobIndex;
        if (const auto found = index.constFind(key); found != index.constEnd())
            return previous = *found;
        if (type == SQLITE_TEXT)
            m_guess.addText(bytes);
        else
            m_guess.addBlob();
        m_pool.push_back(bytes.toByteArray());
        const qint32 position = qint32(m_pool.size() - 1);
        index.insert(m_pool.back(), position);
        return previous = position;
    }

    int m_column;
    ColumnTypeGuess m_guess;
    std::vector<Value> m_values;
    std::vector<QByteArray> m_pool;
    QHash<QByteArray, qint32> m_textIndex;
    QHash<QByteArray, qint32> m_blobIndex;
    qint32 m_previousText = -1;
    qint32 m_previousBlob = -1;
};

} // namespace

Table readTable(SqliteStatement& statement) {
    sqlite3_stmt* handle = statement.handle();
    const int columnCount = sqlite3_column_count(handle);
    QVector<ColumnInfo> columns;
    std::vector<PendingColumn> pending;
    for (int c = 0; c < columnCount; ++c) {
        ColumnInfo info;
        info.name = QString::fromUtf8(sqlite3_column_name(handle, c));
        const char* declared = sqlite3_column_decltype(handle, c);
        const std::optional<CatalogColumn> type =
            declared ? columnTypeFromDeclaration(QString::fromUtf8(declared)) : std::nullopt;
        if (type) {
            info.type = type->type;
            info.size = type->size;
            info.declaredType = QString::fromUtf8(declared);
        } else {
            pending.emplace_back(c);
        }
        columns.append(info);
    }

    Table table(columns);
    while (statement.step()) {
        const int row = table.appendRow();
        auto next = pending.begin();
        for (int c = 0; c < columnCount; ++c) {
            if (next != pending.end() && next->column() == c) {
                next->add(handle);
                ++next;
            } else {
                storeCell(table, row, c, handle);
            }
        }
    }
    for (const PendingColumn& column : pending)
        column.storeInto(table);
    return table;
}

} // namespace dbaccess::sqlite

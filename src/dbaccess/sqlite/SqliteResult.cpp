#include "SqliteResult.h"

#include "ColumnType.h"
#include "SqliteStatement.h"

#include <sqlite3.h>
#include <vector>

namespace dbaccess::sqlite {

namespace {

QVariant cellValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(data, sqlite3_column_bytes(statement, column));
    }
    default:
        return QVariant();
    }
}

// A computed column keeps its values aside until the last row tells its type.
struct PendingColumn {
    int column;
    ColumnTypeGuess guess;
    std::vector<QVariant> values;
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
        } else {
            pending.push_back({c, {}, {}});
        }
        columns.append(info);
    }

    Table table(columns);
    while (statement.step()) {
        const int row = table.appendRow();
        auto next = pending.begin();
        for (int c = 0; c < columnCount; ++c) {
            QVariant value = cellValue(handle, c);
            if (next != pending.end() && next->column == c) {
                next->guess.add(value);
                next->values.push_back(std::move(value));
                ++next;
            } else if (!value.isNull()) {
                table.setValue(row, c, value);
            }
        }
    }
    for (const PendingColumn& column : pending) {
        table.setColumnType(column.column, column.guess.type());
        for (int row = 0; row < int(column.values.size()); ++row) {
            if (!column.values[size_t(row)].isNull())
                table.setValue(row, column.column, column.values[size_t(row)]);
        }
    }
    return table;
}

} // namespace dbaccess::sqlite

#include "SqliteCatalog.h"

#include "ColumnType.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

namespace dbaccess::sqlite {

namespace {

QString columnText(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// The name as the file spells it; Oracle names are not case-sensitive.
std::optional<QString> storedTableName(sqlite3* db, const QString& table) {
    SqliteStatement lookup(db,
                           QStringLiteral("SELECT name FROM sqlite_temp_schema "
                                          "WHERE type IN ('table', 'view') AND upper(name) = ?1 "
                                          "UNION ALL "
                                          "SELECT name FROM sqlite_schema "
                                          "WHERE type IN ('table', 'view') AND upper(name) = ?1"));
    // ?1 appears in both arms of the union and is bound once.
    lookup.bindText(1, table.toUpper());
    if (!lookup.step())
        return std::nullopt;
    return columnText(lookup.handle(), 0);
}

} // namespace

bool SqliteCatalog::hasTable(const QString& table) const {
    return columns(table) != nullptr;
}

std::optional<CatalogColumn> SqliteCatalog::column(const QString& table,
                                                   const QString& column) const {
    const Columns* found = columns(table);
    if (!found)
        return std::nullopt;
    const auto it = found->constFind(column.toUpper());
    if (it == found->constEnd())
        return std::nullopt;
    return *it;
}

const SqliteCatalog::Columns* SqliteCatalog::columns(const QString& table) const {
    const QString key = table.toUpper();
    const auto cached = m_tables.constFind(key);
    if (cached != m_tables.constEnd())
        return &*cached;
    const std::optional<QString> stored = storedTableName(m_db, key);
    if (!stored)
        return nullptr;
    Columns columns;
    QString quoted = *stored;
    // Doubling any inner double quote keeps the stored name a single quoted identifier: a"b is
    // written "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    SqliteStatement info(m_db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    while (info.step()) {
        const QString declared = columnText(info.handle(), 2);
        // Column 1 of table_info holds the name and column 2 the declared type. A declaration that
        // columnTypeFromDeclaration cannot read gives a default CatalogColumn.
        columns.insert(columnText(info.handle(), 1).toUpper(),
                       columnTypeFromDeclaration(declared).value_or(CatalogColumn()));
    }
    return &*m_tables.insert(key, columns);
}

} // namespace dbaccess::sqlite

#pragma once

#include "Catalog.h"

#include <QHash>

struct sqlite3;

namespace dbaccess::sqlite {

// The tables of an open embedded database file ("ZELTA_PCP.FAMILIA") and their columns'
// field types, read from the file's schema once per table and session.
class SqliteCatalog : public Catalog {
public:
    explicit SqliteCatalog(sqlite3* db) : m_db(db) {}

    bool hasTable(const QString& table) const override;
    std::optional<CatalogColumn> column(const QString& table, const QString& column) const override;

private:
    using Columns = QHash<QString, CatalogColumn>;
    // The columns of the table by upper-case name; null when the file has no such table.
    // Tables found are kept; a name not found is looked up again, since a statement of the
    // session may create it.
    const Columns* columns(const QString& table) const;

    sqlite3* m_db;
    mutable QHash<QString, Columns> m_tables;
};

} // namespace dbaccess::sqlite

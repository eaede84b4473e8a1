#pragma once

#include "Catalog.h"
#include "Translation.h"

#include <QCache>
#include <QString>

namespace dbaccess::sqlite {

// Translates one Oracle statement of the module's subset into SQLite SQL, using the
// catalog's column types for Oracle's implicit conversions. Throws DbError naming the
// construct and its line and column when the statement is outside the subset.
Translation translate(const QString& oracleSql, const Catalog& catalog);

// The translations of one database's statements, by exact statement text, the most recently
// used kept. SET ROLE is never kept: it carries a password.
class TranslationCache {
public:
    explicit TranslationCache(const Catalog& catalog, int capacity = 256);
    Translation translate(const QString& oracleSql);
    int size() const { return m_cache.size(); }

private:
    const Catalog& m_catalog;
    QCache<QString, Translation> m_cache;
};

} // namespace dbaccess::sqlite

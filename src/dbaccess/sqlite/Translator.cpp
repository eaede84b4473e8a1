/*
 * Turns Oracle text into SQLite SQL by parsing it, resolving it against the catalog, then printing
 * it. TranslationCache remembers results by exact text, except for SET ROLE.
 */
#include "Translator.h"

#include "OracleParser.h"
#include "OracleResolver.h"
#include "SqlitePrinter.h"

namespace dbaccess::sqlite {

Translation translate(const QString& oracleSql, const Catalog& catalog) {
    Statement statement = parseOracleStatement(oracleSql);
    resolveStatement(statement, catalog);
    return printForSqlite(statement);
}

TranslationCache::TranslationCache(const Catalog& catalog, int capacity)
    : m_catalog(catalog), m_cache(capacity) {}

Translation TranslationCache::translate(const QString& oracleSql) {
    // The cache owns the object and may evict it on a later insert, so a copy is returned.
    if (const Translation* cached = m_cache.object(oracleSql))
        return *cached;
    Translation translation = sqlite::translate(oracleSql, m_catalog);
    // A SET ROLE translation carries the role password, so it is returned but never cached, and a
    // repeated SET ROLE is translated again.
    if (translation.kind != Translation::Kind::SetRole)
        m_cache.insert(oracleSql, new Translation(translation));
    return translation;
}

} // namespace dbaccess::sqlite

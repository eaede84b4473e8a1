/*
 * Tests TranslationCache with a catalog that knows no table or column, so only statements that
 * need no column type are translated. It checks that entries are keyed by the exact statement text
 * and that the cache holds no more than its capacity. It also checks that SET ROLE statements are
 * translated with their role and password but never kept, and that their password stays out of
 * error messages.
 */
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/Translator.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// A database without tables: translation needs no column type for these statements.
class EmptyCatalog : public Catalog {
public:
    // Every name is unknown, so nothing resolves against this catalog.
    bool hasTable(const QString&) const override { return false; }
    std::optional<CatalogColumn> column(const QString&, const QString&) const override {
        return std::nullopt;
    }
};

// Returns the message of the DbError that translate throws, or an empty string when translation
// succeeds.
QString errorOf(TranslationCache& cache, const QString& sql) {
    try {
        cache.translate(sql);
    } catch (const DbError& error) {
        return error.message();
    }
    return QString();
}

TEST(TranslationCacheTest, keepsEachStatementTextOnce) {
    EmptyCatalog catalog;
    TranslationCache cache(catalog);
    const QString sql = QStringLiteral("SELECT :A FROM DUAL");
    const Translation first = cache.translate(sql);
    const Translation second = cache.translate(sql);
    EXPECT_EQ(first.statements, second.statements);
    EXPECT_EQ(second.paramNames, QStringList({"A"}));
    // The key is the exact text, so the lower-case ":a" adds a second entry.
    cache.translate(QStringLiteral("SELECT :a FROM DUAL"));
    EXPECT_EQ(cache.size(), 2);
}

TEST(TranslationCacheTest, forgetsTheLeastRecentlyUsedBeyondItsCapacity) {
    EmptyCatalog catalog;
    // Five distinct texts through a cache of capacity 2 must leave exactly two entries.
    TranslationCache cache(catalog, 2);
    for (int i = 0; i < 5; ++i)
        cache.translate(QStringLiteral("SELECT %1 FROM DUAL").arg(i));
    EXPECT_EQ(cache.size(), 2);
}

TEST(TranslationCacheTest, neverKeepsARolePassword) {
    EmptyCatalog catalog;
    TranslationCache cache(catalog);
    const Translation plain =
        cache.translate(QStringLiteral("SET ROLE zelta_user IDENTIFIED BY Segredo1"));
    EXPECT_EQ(plain.kind, Translation::Kind::SetRole);
    EXPECT_EQ(plain.role, QStringLiteral("ZELTA_USER"));
    EXPECT_EQ(plain.rolePassword, QStringLiteral("Segredo1"));
    EXPECT_TRUE(plain.statements.isEmpty());
    // A double-quoted password keeps its case and spaces and loses its quotes, and the trailing
    // semicolon is accepted.
    const Translation quoted =
        cache.translate(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY \"com espaço\";"));
    EXPECT_EQ(quoted.rolePassword, QStringLiteral("com espaço"));
    // Neither SET ROLE translation was stored, so the cache is still empty.
    EXPECT_EQ(cache.size(), 0);
}

TEST(TranslationCacheTest, neverRepeatsARolePasswordInAnError) {
    EmptyCatalog catalog;
    TranslationCache cache(catalog);
    struct Case {
        const char* sql;
        const char* message;
    };
    // Each message gives only the position where reading stopped, never the password. For example,
    // column 43 is where "extra" starts after the password, column 39 the "@" inside it, column 35
    // the opening quote that never closes, and column 32 the word standing where BY should be.
    const Case cases[] = {
        {"SET ROLE ZELTA_USER IDENTIFIED BY s3cr@t",
         "invalid SET ROLE statement at line 1, column 39"},
        {"SET ROLE ZELTA_USER IDENTIFIED BY segredo extra",
         "invalid SET ROLE statement at line 1, column 43"},
        {"SET ROLE ZELTA_USER IDENTIFIED BY \"segredo",
         "invalid SET ROLE statement at line 1, column 35"},
        {"SET ROLE ZELTA_USER IDENTIFIED segredo",
         "invalid SET ROLE statement at line 1, column 32"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(cache, QString::fromUtf8(c.sql)).toStdString(), c.message) << c.sql;
}

} // namespace
} // namespace dbaccess::sqlite::test

/*
 * Checks how SqliteCatalog answers for the tables, views and columns of an open SQLite file. Names
 * match in any case, and a declared type maps to a DataType, with a size for text. Tables created
 * after the catalog are still found. The last test checks that a statement naming an unknown
 * double-quoted identifier fails instead of reading it as text.
 */
#include "dbaccess/sqlite/SqliteCatalog.h"
#include "DatabaseFile.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteDatabase.h"
#include "dbaccess/sqlite/SqliteStatement.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {

namespace {

// Prints a lookup as 'none' or as type name and size, so a failed EXPECT_EQ shows both sides
// readably.
std::string describe(const std::optional<CatalogColumn>& column) {
    if (!column)
        return "none";
    return std::string(dataTypeName(column->type)) + " " + std::to_string(column->size);
}

} // namespace

TEST(SqliteCatalog, TablesAndColumnsAreFoundWithoutRegardToCase) {
    const DatabaseFile file({
        QStringLiteral(R"(CREATE TABLE "ZELTA_PCP.FAMILIA"(CODIGO NUMBER(6), descricao VARCHAR2(60),
                          PESO NUMBER(12,3), DATA DATE, GEO GEOMETRY))"),
        QStringLiteral(
            R"(CREATE VIEW "ZELTA_PCP.ATIVAS" AS SELECT CODIGO FROM "ZELTA_PCP.FAMILIA")"),
    });
    const DatabaseHandle db = openDatabaseFile(file.path());
    const SqliteCatalog catalog(db.get());

    EXPECT_TRUE(catalog.hasTable(QStringLiteral("ZELTA_PCP.FAMILIA")));
    EXPECT_TRUE(catalog.hasTable(QStringLiteral("zelta_pcp.familia")));
    EXPECT_TRUE(catalog.hasTable(QStringLiteral("ZELTA_PCP.ATIVAS")));
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("ZELTA_PCP.PRODUTO")));
    // The schema prefix is part of the stored table name, so the bare FAMILIA is not found.
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("FAMILIA")));

    // NUMBER with no scale is Integer and with a scale is Float. VARCHAR2 and CHAR keep their
    // length as size; other types have size 0, and GEOMETRY is Unknown. A view's column resolves
    // through its query, and a missing table or column gives no column.
    const struct {
        const char* table;
        const char* column;
        std::optional<CatalogColumn> expected;
    } cases[] = {
        {"ZELTA_PCP.FAMILIA", "CODIGO", CatalogColumn{DataType::Integer, 0}},
        {"ZELTA_PCP.FAMILIA", "DESCRICAO", CatalogColumn{DataType::Text, 60}},
        {"zelta_pcp.familia", "descricao", CatalogColumn{DataType::Text, 60}},
        {"ZELTA_PCP.FAMILIA", "PESO", CatalogColumn{DataType::Float, 0}},
        {"ZELTA_PCP.FAMILIA", "DATA", CatalogColumn{DataType::DateTime, 0}},
        {"ZELTA_PCP.FAMILIA", "GEO", CatalogColumn{DataType::Unknown, 0}},
        {"ZELTA_PCP.FAMILIA", "ATIVO", std::nullopt},
        {"ZELTA_PCP.ATIVAS", "CODIGO", CatalogColumn{DataType::Integer, 0}},
        {"ZELTA_PCP.PRODUTO", "CODIGO", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.column);
        EXPECT_EQ(describe(catalog.column(QString::fromUtf8(c.table), QString::fromUtf8(c.column))),
                  describe(c.expected));
    }
}

TEST(SqliteCatalog, ATableCreatedLaterIsFound) {
    const DatabaseFile file;
    const DatabaseHandle db = openDatabaseFile(file.path());
    const SqliteCatalog catalog(db.get());
    EXPECT_FALSE(catalog.hasTable(QStringLiteral("ZELTA.NOVA")));
    // The TEMP table is created after the catalog was built, yet the same catalog still finds it
    // and its CHAR(1) column.
    SqliteStatement(db.get(), QStringLiteral(R"(CREATE TEMP TABLE "ZELTA.NOVA"(A CHAR(1)))")).run();
    EXPECT_EQ(describe(catalog.column(QStringLiteral("ZELTA.NOVA"), QStringLiteral("A"))),
              describe(CatalogColumn{DataType::Text, 1}));
}

TEST(SqliteCatalog, DoubleQuotedTextIsAlwaysAName) {
    const DatabaseFile file({QStringLiteral("CREATE TABLE t(a)")});
    const DatabaseHandle db = openDatabaseFile(file.path());
    // Both statements fail when prepared, since the constructor throws: an unknown double-quoted
    // name is not taken as a string literal.
    EXPECT_THROW(SqliteStatement(db.get(), QStringLiteral(R"(SELECT "nao_existe" FROM t)")),
                 DbError);
    EXPECT_THROW(SqliteStatement(db.get(), QStringLiteral(R"(CREATE INDEX i ON t("b"))")), DbError);
}

} // namespace dbaccess::sqlite::test

/*
 * Checks how SQLite columns get a DataType and a size. columnTypeFromDeclaration reads a declared
 * Oracle or SQLite type text. readTable types each result column from its declaration or, for
 * computed columns, from the values it holds. FunctionDatabase supplies the in-memory database
 * with Oracle functions such as ora_to_date.
 */
#include "dbaccess/sqlite/ColumnType.h"
#include "FunctionDatabase.h"
#include "dbaccess/sqlite/SqliteResult.h"
#include "dbaccess/sqlite/SqliteStatement.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {

namespace {

// Renders none, or the type name and size, so two optionals compare as strings and print readably
// on a mismatch.
std::string describe(const std::optional<CatalogColumn>& column) {
    if (!column)
        return "none";
    return std::string(dataTypeName(column->type)) + " " + std::to_string(column->size);
}

CatalogColumn typed(DataType type, int size = 0) {
    return {type, size};
}

} // namespace

// A whole NUMBER of up to 8 digits gives Integer, while 9 or more digits, any scale, no precision
// or * give Float. Text types keep their length, with or without CHAR, and case does not matter.
// An empty, unknown or unclosed declaration gives no type.
TEST(ColumnType, DeclaredOracleTypesFollowTheDataTypeMap) {
    const struct {
        const char* declared;
        std::optional<CatalogColumn> expected;
    } cases[] = {
        {"NUMBER(2)", typed(DataType::Integer)},
        {"NUMBER(8)", typed(DataType::Integer)},
        {"NUMBER(8,0)", typed(DataType::Integer)},
        {"number(4)", typed(DataType::Integer)},
        {"NUMBER(9)", typed(DataType::Float)},
        {"NUMBER(10)", typed(DataType::Float)},
        {"NUMBER(12,3)", typed(DataType::Float)},
        {"NUMBER(5, 2)", typed(DataType::Float)},
        {"NUMBER(2,1)", typed(DataType::Float)},
        {"NUMBER", typed(DataType::Float)},
        {"NUMBER(*,0)", typed(DataType::Float)},
        {"VARCHAR2(60)", typed(DataType::Text, 60)},
        {"VARCHAR2(60 CHAR)", typed(DataType::Text, 60)},
        {"CHAR(1)", typed(DataType::Text, 1)},
        {"DATE", typed(DataType::DateTime)},
        {"BLOB", typed(DataType::Blob)},
        {"INTEGER", typed(DataType::Integer)},
        {"REAL", typed(DataType::Float)},
        {"TEXT", typed(DataType::Text)},
        {"", std::nullopt},
        {"GEOMETRY", std::nullopt},
        {"NUMBER(10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        EXPECT_EQ(describe(columnTypeFromDeclaration(QString::fromUtf8(c.declared))),
                  describe(c.expected));
    }
}

TEST(ColumnType, ResultsTakeDeclaredTypesOrTheTypeOfTheirValues) {
    const FunctionDatabase db;
    db.execute(QStringLiteral(
        R"(CREATE TABLE "ZELTA.T"(ID NUMBER(10), QTD NUMBER(4), PESO NUMBER(12,3),
                                  NOME VARCHAR2(60), DATA DATE, LOGO BLOB))"));
    db.execute(QStringLiteral(R"(INSERT INTO "ZELTA.T" VALUES
        (1, 2, 3.5, 'Dianteiro', '2024-03-05 00:00:00', x'01'),
        (2, 3, 4.25, 'Traseiro', '2024-03-06 10:00:00', NULL))"));
    SqliteStatement statement(db.handle(), QStringLiteral(R"(
        SELECT ID, QTD, PESO, NOME, DATA, LOGO,
               ID + 1 AS SOMA, NOME || 'x' AS TEXTO, ora_to_date('05/03/2024') AS DIA,
               x'00' AS BYTES, NULL AS NADA, CASE ID WHEN 1 THEN DATA ELSE 'x' END AS MISTO
        FROM "ZELTA.T" ORDER BY ID)"));
    // Declared columns follow the map even when their values are whole, so ID as NUMBER(10) is
    // Float. A computed column takes the type of its values: ora_to_date gives DateTime and x'00'
    // gives Blob. An all-null column, or dates mixed with plain text, gives Text.
    const Table table = readTable(statement);
    // A column read from the table also keeps its declaration; a computed one has none.
    const struct {
        const char* name;
        DataType type;
        int size;
        const char* declared;
    } expected[] = {
        {"ID", DataType::Float, 0, "NUMBER(10)"},
        {"QTD", DataType::Integer, 0, "NUMBER(4)"},
        {"PESO", DataType::Float, 0, "NUMBER(12,3)"},
        {"NOME", DataType::Text, 60, "VARCHAR2(60)"},
        {"DATA", DataType::DateTime, 0, "DATE"},
        {"LOGO", DataType::Blob, 0, "BLOB"},
        {"SOMA", DataType::Float, 0, ""},
        {"TEXTO", DataType::Text, 0, ""},
        {"DIA", DataType::DateTime, 0, ""},
        {"BYTES", DataType::Blob, 0, ""},
        {"NADA", DataType::Text, 0, ""},
        {"MISTO", DataType::Text, 0, ""},
    };
    ASSERT_EQ(table.columnCount(), int(std::size(expected)));
    ASSERT_EQ(table.rowCount(), 2);
    for (int c = 0; c < table.columnCount(); ++c) {
        SCOPED_TRACE(expected[c].name);
        EXPECT_EQ(table.column(c).name.toStdString(), expected[c].name);
        EXPECT_STREQ(dataTypeName(table.column(c).type), dataTypeName(expected[c].type));
        EXPECT_EQ(table.column(c).size, expected[c].size);
        EXPECT_EQ(table.column(c).declaredType.toStdString(), expected[c].declared);
    }
    // value takes the row, then the column: the second row's DATE text is read with its hour, and
    // row 0's computed DIA is read as a date.
    EXPECT_EQ(table.value(1, 4).toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(10, 0)));
    EXPECT_EQ(table.value(0, 8).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(table.value(1, 2).toDouble(), 4.25);
    EXPECT_EQ(table.value(0, 6).toDouble(), 2.0);
    EXPECT_EQ(table.value(0, 5).toByteArray(), QByteArray(1, '\x01'));
    // A null blob and an all-null column read as null, while MISTO's second row keeps its plain
    // text.
    EXPECT_TRUE(table.isNull(1, 5));
    EXPECT_TRUE(table.isNull(0, 10));
    EXPECT_EQ(table.value(1, 11).toString(), QStringLiteral("x"));
}

// A result holds each distinct text once per column; every row still reads its own value,
// in declared and in computed columns of texts and of bytes alike, whether the value repeats
// on the next row or comes back later, and a computed column of dates stays dates when a
// date repeats.
TEST(ColumnType, RepeatedTextsKeepEachRowsValue) {
    const FunctionDatabase db;
    db.execute(QStringLiteral(R"(CREATE TABLE "ZELTA.T"(ID NUMBER(10), NOME VARCHAR2(60)))"));
    db.execute(QStringLiteral(R"(INSERT INTO "ZELTA.T" VALUES
        (1, 'Câmara'), (2, 'Câmara'), (3, 'Túnel'), (4, NULL), (5, 'Túnel'), (6, ''),
        (7, 'Câmara'))"));
    // DIA is set only for IDs below 4 and is null afterwards, yet the column stays DateTime. BYTES
    // casts each name to bytes and is null for the null name.
    SqliteStatement statement(db.handle(), QStringLiteral(R"(
        SELECT NOME, NOME || '-' AS TEXTO,
               CASE WHEN ID < 4 THEN '2024-03-05 00:00:00' END AS DIA,
               CAST(NOME AS BLOB) AS BYTES
        FROM "ZELTA.T" ORDER BY ID)"));
    const Table table = readTable(statement);
    ASSERT_EQ(table.rowCount(), 7);
    EXPECT_STREQ(dataTypeName(table.column(1).type), dataTypeName(DataType::Text));
    EXPECT_STREQ(dataTypeName(table.column(2).type), dataTypeName(DataType::DateTime));
    EXPECT_STREQ(dataTypeName(table.column(3).type), dataTypeName(DataType::Blob));
    // Row 3 is null and row 5 is an empty text, so both are empty here and only isNull tells them
    // apart. The null then reads as an empty string and empty bytes.
    const QStringList names{"Câmara", "Câmara", "Túnel", "", "Túnel", "", "Câmara"};
    for (int row = 0; row < table.rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.isNull(row, 0), row == 3);
        EXPECT_EQ(table.value(row, 0).toString(), names.at(row));
        EXPECT_EQ(table.value(row, 1).toString(), row == 3 ? QString() : names.at(row) + u'-');
        EXPECT_EQ(table.value(row, 2).toDateTime(),
                  row < 3 ? QDateTime(QDate(2024, 3, 5), QTime(0, 0)) : QDateTime());
        EXPECT_EQ(table.isNull(row, 3), row == 3);
        EXPECT_EQ(table.value(row, 3).toByteArray(), names.at(row).toUtf8());
    }
}

} // namespace dbaccess::sqlite::test

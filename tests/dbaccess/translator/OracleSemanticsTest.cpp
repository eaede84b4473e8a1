/*
 * Runs Oracle-dialect statements through TranslatorDatabase over a three-row item table and checks
 * that the results follow Oracle's rules where SQLite's own rules differ. The parameterised suites
 * give a case name, the SQL and bind values by name. They expect either rows, each with its values
 * joined with | and null shown as NULL, or an ORA-01722 failure. Separate tests cover result
 * column names, quoted names, and SYSDATE with USER. Each test builds a fresh database and calls
 * createItems first, so no case sees another's data.
 */
#include "TranslatorDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// rows holds each expected row as its values joined with |, compared in order.
struct SemanticsCase {
    const char* name;
    const char* sql;
    QVariantMap params;
    QStringList rows;
};

// Lets gtest print a failing case by its name.
void PrintTo(const SemanticsCase& semanticsCase, std::ostream* out) {
    *out << semanticsCase.name;
}

// Items of a small table: a name with an accent, a null row, text codes of which one is not
// a number, and dates with and without a time of day.
void createItems(const TranslatorDatabase& db) {
    // Row 2 is null in every column except its code 12a. Row 1 has a time of day and row 3 falls
    // at midnight, which the date filters and TO_DATE cases rely on.
    db.execute({"CREATE TABLE \"Z.ITEM\" (ID NUMBER(8), NOME VARCHAR2(20), VALOR NUMBER(12,2), "
                "DIA DATE, CODIGO VARCHAR2(10))",
                "INSERT INTO \"Z.ITEM\" VALUES (1, 'Boi', 10.5, '2024-03-01 10:20:30', '12'), "
                "(2, NULL, NULL, NULL, '12a'), (3, 'ação', 3, '2024-03-02 00:00:00', '7')"});
}

class OracleSemanticsTest : public ::testing::TestWithParam<SemanticsCase> {};

// The translated statements give the rows Oracle gives, where SQLite's own rules differ.
TEST_P(OracleSemanticsTest, givesOraclesRows) {
    TranslatorDatabase db;
    createItems(db);
    // Joining all rows with newlines compares the whole result as one string, so a failure shows
    // every row at once.
    EXPECT_EQ(
        db.rows(QString::fromUtf8(GetParam().sql), GetParam().params).join(u'\n').toStdString(),
        GetParam().rows.join(u'\n').toStdString());
}

// NOME || NOME on row 2 joins two nulls and gives null, not an empty string. DECODE(:QUEBRA, 0, 0,
// CODIGO) + 1 with QUEBRA 1 picks CODIGO '12' and makes it a number like the first result 0,
// giving 13. Sorting NOME ascending puts Boi before ação, since upper-case letters come before
// lower-case, then the null. SUM(VALOR) is 10.5 + 3 = 13.5 with the null skipped. :Id and :ID are
// one bind, so ID = 1 or ID = 1 + 1 keeps rows 1 and 2.
const SemanticsCase semanticsCases[] = {
    {"ConcatenationReadsNullAsEmpty",
     "SELECT NOME || '-' || ID FROM Z.ITEM WHERE ID = 2",
     {},
     {"-2"}},
    {"EmptyConcatenationIsNull", "SELECT NOME || NOME FROM Z.ITEM WHERE ID = 2", {}, {"NULL"}},
    {"ConcatenationOfNumbers", "SELECT 'n' || (1 + 2) * 3 || 1.5 FROM DUAL", {}, {"n91.5"}},
    {"EmptyStringIsNull",
     "SELECT NVL('', 'vazio'), COUNT(*) FROM Z.ITEM WHERE '' IS NULL",
     {},
     {"vazio|3"}},
    {"DecodeMatchesNullWithNull",
     "SELECT ID, DECODE(NOME, NULL, 'sem', 'com') FROM Z.ITEM ORDER BY ID",
     {},
     {"1|com", "2|sem", "3|com"}},
    {"DecodeComparesAsTheFirstSearchValue",
     "SELECT DECODE(:P, 0, 'todos', 'um') FROM DUAL",
     {{"p", "0"}},
     {"todos"}},
    {"DecodeReturnsTheTypeOfTheFirstResult",
     "SELECT DECODE(:QUEBRA, 0, 0, CODIGO) + 1 FROM Z.ITEM WHERE ID = 1",
     {{"QUEBRA", 1}},
     {"13"}},
    {"DecodeLeavesUnchosenResultsAlone",
     "SELECT DECODE(:QUEBRA, 0, 0, CODIGO) FROM Z.ITEM WHERE ID = 2",
     {{"QUEBRA", 0}},
     {"0"}},
    {"NumberComparedWithTextParameter",
     "SELECT ID FROM Z.ITEM WHERE ID = :ID",
     {{"id", "2"}},
     {"2"}},
    {"DateComparedWithTextParameters",
     "SELECT ID FROM Z.ITEM WHERE DIA BETWEEN :INICIO AND :FIM",
     {{"INICIO", "2024-03-01 00:00:00"}, {"FIM", "2024-03-01 23:59:59"}},
     {"1"}},
    {"NvlOfParameterComparedWithNumber",
     "SELECT COUNT(*) FROM Z.ITEM WHERE NVL(:ORDEM, 0) = 0",
     {{"ORDEM", QVariant()}},
     {"3"}},
    {"AscendingPutsNullsLast", "SELECT ID FROM Z.ITEM ORDER BY NOME", {}, {"1", "3", "2"}},
    {"DescendingPutsNullsFirst", "SELECT ID FROM Z.ITEM ORDER BY NOME DESC", {}, {"2", "3", "1"}},
    {"UnionOrderedAsAWhole",
     "SELECT NOME FROM Z.ITEM WHERE ID > 1 UNION ALL SELECT 'Zebu' FROM DUAL ORDER BY 1 DESC",
     {},
     {"NULL", "ação", "Zebu"}},
    {"NegatedPredicatesAndInequalities",
     "SELECT ID FROM Z.ITEM WHERE NOME NOT LIKE 'B%' AND ID NOT BETWEEN 2 AND 2 AND DIA IS NOT "
     "NULL AND ID != 0 AND ID ^= 5 AND NOT ID <> 3 ORDER BY ID ASC",
     {},
     {"3"}},
    {"OrderByPosition",
     "SELECT NOME, ID FROM Z.ITEM ORDER BY 2 DESC",
     {},
     {"ação|3", "NULL|2", "Boi|1"}},
    {"LikeIsCaseSensitive",
     "SELECT ID FROM Z.ITEM WHERE NOME LIKE 'b%' OR NOME LIKE 'A%' OR NOME LIKE 'B%'",
     {},
     {"1"}},
    {"UpperFoldsAccents",
     "SELECT UPPER(NOME), LOWER('ÇÃO') FROM Z.ITEM WHERE ID = 3",
     {},
     {"AÇÃO|ção"}},
    {"DivisionNeverTruncates", "SELECT 7 / 2, -7 / 2 FROM DUAL", {}, {"3.5|-3.5"}},
    {"ToCharOfDate",
     "SELECT TO_CHAR(DIA, 'DD/MM/YYYY'), TO_CHAR(DIA, 'HH24:MI:SS') FROM Z.ITEM "
     "WHERE ID = 1",
     {},
     {"01/03/2024|10:20:30"}},
    {"ToDateOfDateDropsTheTime",
     "SELECT ID FROM Z.ITEM WHERE TO_DATE(DIA, 'DD/MM/YYYY') = TO_DATE('01/03/2024', "
     "'DD/MM/YYYY')",
     {},
     {"1"}},
    {"SubstrFromZeroCountsFromOne",
     "SELECT SUBSTR('abc', 0, 2), SUBSTR('abc', 2) FROM DUAL",
     {},
     {"ab|bc"}},
    {"TrimToEmptyIsNull", "SELECT TRIM('   ') FROM DUAL", {}, {"NULL"}},
    {"SearchedAndSimpleCase",
     "SELECT CASE WHEN ID > 2 THEN 'alto' ELSE 'baixo' END, CASE :P WHEN 1 THEN 'um' END "
     "FROM Z.ITEM WHERE ID = 3",
     {{"P", "1"}},
     {"alto|um"}},
    {"InSubqueryAndNotIn",
     "SELECT ID FROM Z.ITEM WHERE ID IN (SELECT ID FROM Z.ITEM WHERE VALOR > 5) OR ID NOT IN "
     "(1, 2, 3)",
     {},
     {"1"}},
    {"ParametersMatchWithoutRegardToCase",
     "SELECT ID FROM Z.ITEM WHERE ID = :Id OR ID = :ID + :1 ORDER BY ID",
     {{"ID", 1}, {"1", 1}},
     {"1", "2"}},
    {"GroupedCountAndSum",
     "SELECT COUNT(DECODE(NOME, NULL, NULL, 1)), SUM(VALOR), COUNT(1) FROM Z.ITEM",
     {},
     {"2|13.5|3"}},
    {"UnionAllWithDual",
     "SELECT * FROM (SELECT ID \"Código\", NOME FROM Z.ITEM WHERE ID = 1 UNION ALL SELECT 0, "
     "'<Todos>' NOME FROM DUAL) ORDER BY 1",
     {},
     {"0|<Todos>", "1|Boi"}},
    {"QualifiedStarAndTableNames",
     "SELECT T.*, Z.ITEM.ID FROM Z.ITEM, (SELECT DUMMY FROM DUAL) T WHERE ITEM.ID = 1",
     {},
     {"X|1"}},
    {"CommentsAndHintsAnywhere",
     "select /*PRG#8434*/ id -- the key\n from z.item /*FILTRODATAABATE*/ where id = 3;",
     {},
     {"3"}},
};

// Names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Statements, OracleSemanticsTest, ::testing::ValuesIn(semanticsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds only the statement and its binds, since every case expects the same error code.
struct FailureCase {
    const char* name;
    const char* sql;
    QVariantMap params;
};

void PrintTo(const FailureCase& failureCase, std::ostream* out) {
    *out << failureCase.name;
}

class OracleFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Where Oracle refuses a value, so does the translated statement, instead of reading a
// number out of text as SQLite does.
TEST_P(OracleFailureTest, failsAsOracleDoes) {
    TranslatorDatabase db;
    createItems(db);
    // The error text only has to contain ORA-01722, not equal it.
    EXPECT_TRUE(db.error(QString::fromUtf8(GetParam().sql), GetParam().params)
                    .contains(QStringLiteral("ORA-01722")));
}

// In DecodeResultNotANumber, QUEBRA 1 picks CODIGO '12a' on row 2, which cannot become a number.
// DecodeLeavesUnchosenResultsAlone above shows that the same row passes when 0 is picked.
// SUM(CODIGO) fails on that same row.
const FailureCase failureCases[] = {
    {"TextColumnComparedWithNumber", "SELECT ID FROM Z.ITEM WHERE CODIGO = 12", {}},
    {"TextLiteralComparedWithNumber", "SELECT 1 FROM DUAL WHERE 'abc' = 1", {}},
    {"TextParameterComparedWithNumberColumn",
     "SELECT ID FROM Z.ITEM WHERE ID = :ID",
     {{"ID", "2x"}}},
    {"DecodeResultNotANumber",
     "SELECT DECODE(:QUEBRA, 0, 0, CODIGO) FROM Z.ITEM WHERE ID = 2",
     {{"QUEBRA", 1}}},
    {"DecodeSearchNotANumber", "SELECT DECODE(:SIF, 0, 'todos', 'um') FROM DUAL", {{"SIF", "abc"}}},
    {"ArithmeticOnText", "SELECT CODIGO + 1 FROM Z.ITEM WHERE ID = 2", {}},
    {"SumOfText", "SELECT SUM(CODIGO) FROM Z.ITEM", {}},
    // || binds as + does, so this adds 2 to the text 'n1'.
    {"ConcatenationHasThePrecedenceOfPlus", "SELECT 'n' || 1 + 2 FROM DUAL", {}},
};

// Names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Statements, OracleFailureTest, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OracleNamesTest, namesResultColumnsAsOracleDoes) {
    TranslatorDatabase db;
    createItems(db);
    // An unquoted expression is named by its text upper-cased with spaces dropped, literals
    // included, so nvl( nome , 'y' ) becomes NVL(NOME,'Y'). Single spaces between CASE words stay.
    // A column read through the alias i is named just CODIGO.
    EXPECT_EQ(db.columnNames(QStringLiteral(
                  "select id, nome as \"Nome\", valor valor, i.codigo, id + 1, 'x' \"Código\", "
                  "nvl( nome , 'y' ), case when id = 1 then 'a' end, sysdate \"Data\" "
                  "from z.item i")),
              QStringList({"ID", "Nome", "VALOR", "CODIGO", "ID+1", "Código", "NVL(NOME,'Y')",
                           "CASE WHEN ID=1 THEN 'A' END", "Data"}));
    // Through SELECT * of a subquery, the quoted alias keeps its spelling and nome is upper-cased.
    EXPECT_EQ(db.columnNames(QStringLiteral("select * from (select id \"Código\", nome from "
                                            "z.item) t")),
              QStringList({"Código", "NOME"}));
}

TEST(OracleNamesTest, keepsTheSpellingOfQuotedNames) {
    TranslatorDatabase db;
    // The table has two columns that differ only by accent and case: the quoted Código and the
    // plain CODIGO.
    db.execute({"CREATE TABLE \"Z.T\" (\"Código\" NUMBER(8), CODIGO NUMBER(8))",
                "INSERT INTO \"Z.T\" VALUES (1, 2)"});
    // codigo and "CODIGO" both name the plain column and give 2, while the quoted Código gives 1.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT \"Código\", codigo, \"CODIGO\" FROM z.t")),
              QStringList({"1|2|2"}));
    // A misspelt quoted name is an error, never a text.
    EXPECT_FALSE(db.error(QStringLiteral("SELECT \"Códigos\" FROM z.t")).isEmpty());
}

TEST(OracleValuesTest, givesSysdateAndUserOfTheSession) {
    TranslatorDatabase db;
    const QStringList rows = db.rows(QStringLiteral("SELECT SYSDATE, USER FROM DUAL"));
    ASSERT_EQ(rows.size(), 1);
    // Any moment is accepted because the clock is live. Only the yyyy-mm-dd hh:mm:ss form is
    // checked, and the session user must come back as OPERADOR.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\|OPERADOR$)"))
                    .match(rows.first())
                    .hasMatch())
        << rows.first().toStdString();
}

} // namespace
} // namespace dbaccess::sqlite::test

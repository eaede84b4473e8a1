/*
 * Checks the exact error text for statements the translator refuses: constructs outside its
 * supported subset, syntax and lexical errors, and misuse of the (+) outer join mark. Each case
 * runs through TranslatorDatabase::error against three small tables, so the message must come from
 * a DbError. A statement that succeeded would give an empty string and fail the comparison.
 * Positions are a 1-based line and column.
 */
#include "TranslatorDatabase.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// One refused statement and the whole message it must produce.
struct ErrorCase {
    const char* name;
    const char* sql;
    const char* message;
};

// Makes gtest print only the case name when a case fails.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.name;
}

class TranslationErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Statements outside the subset fail naming the construct and where it starts, so that
// whoever wrote the statement finds it.
TEST_P(TranslationErrorTest, namesTheConstructAndItsPosition) {
    TranslatorDatabase db;
    db.execute({"CREATE TABLE \"Z.T\" (A NUMBER(8), B VARCHAR2(10))",
                "CREATE TABLE \"Z.U\" (A NUMBER(8), C NUMBER(8))",
                "CREATE TABLE \"Z.V\" (C NUMBER(8))"});
    // Whole messages are compared, not their start, so any change of wording in the translator
    // must be made here too.
    EXPECT_EQ(db.error(QString::fromUtf8(GetParam().sql)).toStdString(), GetParam().message);
}

const ErrorCase errorCases[] = {
    {"ConnectBy", "SELECT A\n  FROM Z.T\n CONNECT BY PRIOR A = B",
     "unsupported construct \"CONNECT BY\" at line 3, column 2"},
    {"StartWith", "SELECT A FROM Z.T START WITH A = 1",
     "unsupported construct \"START WITH\" at line 1, column 19"},
    {"Having", "SELECT A FROM Z.T GROUP BY A HAVING COUNT(*) > 1",
     "unsupported construct \"HAVING\" at line 1, column 30"},
    {"UnionWithoutAll", "SELECT A FROM Z.T UNION SELECT A FROM Z.U",
     "unsupported construct \"UNION\" at line 1, column 19"},
    {"Minus", "SELECT A FROM Z.T MINUS SELECT A FROM Z.U",
     "unsupported construct \"MINUS\" at line 1, column 19"},
    {"AnsiJoin", "SELECT T.A FROM Z.T T LEFT OUTER JOIN Z.U U ON U.A = T.A",
     "unsupported construct \"LEFT OUTER JOIN\" at line 1, column 23"},
    {"PlainJoin", "SELECT T.A FROM Z.T T JOIN Z.U U ON U.A = T.A",
     "unsupported construct \"JOIN\" at line 1, column 23"},
    {"ForUpdate", "SELECT A FROM Z.T FOR UPDATE",
     "unsupported construct \"FOR UPDATE\" at line 1, column 19"},
    {"Rownum", "SELECT A FROM Z.T WHERE ROWNUM = 1",
     "unsupported construct \"ROWNUM\" at line 1, column 25"},
    {"Exists", "SELECT A FROM Z.T WHERE EXISTS (SELECT 1 FROM Z.U)",
     "unsupported construct \"EXISTS\" at line 1, column 25"},
    {"CountDistinct", "SELECT COUNT(DISTINCT A) FROM Z.T",
     "unsupported construct \"DISTINCT\" at line 1, column 14"},
    {"WithClause", "WITH X AS (SELECT 1 FROM DUAL) SELECT * FROM X",
     "unsupported construct \"WITH\" at line 1, column 1"},
    {"Insert", "INSERT INTO Z.T VALUES (1, 'a')",
     "unsupported construct \"INSERT\" at line 1, column 1"},
    {"UnknownFunction", "SELECT ROUND(A) FROM Z.T",
     "unsupported construct \"ROUND\" at line 1, column 8"},
    {"ScalarSubquery", "SELECT (SELECT 1 FROM DUAL) FROM Z.T",
     "unsupported construct \"scalar subquery\" at line 1, column 9"},
    {"DateArithmetic", "SELECT SYSDATE + 1 FROM DUAL",
     "unsupported construct \"date arithmetic\" at line 1, column 16"},
    {"NullsLast", "SELECT A FROM Z.T ORDER BY A NULLS LAST",
     "unsupported construct \"NULLS LAST\" at line 1, column 30"},
    {"MissingParenthesis", "SELECT NVL(A, 0 FROM Z.T",
     "expected \")\" instead of \"FROM\" at line 1, column 17"},
    {"MissingFrom", "SELECT A",
     "expected FROM before the end of the statement at line 1, column 9"},
    {"WrongArity", "SELECT NVL(A) FROM Z.T",
     "wrong number of arguments to NVL at line 1, column 8"},
    {"UnterminatedString", "SELECT 'abc FROM Z.T",
     "unterminated string literal at line 1, column 8"},
    {"UnterminatedComment", "SELECT A /* note FROM Z.T",
     "unterminated comment at line 1, column 10"},
    {"StrayCharacter", "SELECT A FROM Z.T WHERE A = @",
     "unexpected character \"@\" at line 1, column 29"},
    {"MarkOnTwoTables", "SELECT T.A FROM Z.T T, Z.U U WHERE T.A(+) = U.A(+)",
     "a condition may outer-join only one table, not \"T\" and \"U\" at line 1, column 36"},
    {"MarkUnderOr", "SELECT T.A FROM Z.T T, Z.U U WHERE T.A = U.A(+) OR U.C = 1",
     "outer join mark (+) under OR at line 1, column 42"},
    {"MarkUnderIn", "SELECT T.A FROM Z.T T, Z.U U WHERE U.A(+) IN (T.A, 2)",
     "outer join mark (+) under IN at line 1, column 36"},
    {"MarkInSelectList", "SELECT U.A(+) FROM Z.T T, Z.U U",
     "outer join mark (+) outside the WHERE clause at line 1, column 8"},
    {"MarkOnUnknownColumn", "SELECT T.A FROM Z.T T, Z.U U WHERE NOPE(+) = T.A",
     "outer join mark (+) on \"NOPE\", a column of no table in FROM at line 1, column 36"},
    {"TablesOuterJoinedToEachOther",
     "SELECT T.A FROM Z.T T, Z.U U, Z.V V\n WHERE U.C = V.C(+)\n   AND V.C = U.A(+)",
     "tables outer-joined to each other, such as \"U\" at line 3, column 14"},
    {"UnknownStarTable", "SELECT X.* FROM Z.T T", "unknown table \"X\" at line 1, column 8"},
    {"SetTransaction", "SET TRANSACTION READ ONLY",
     "unsupported construct \"SET TRANSACTION\" at line 1, column 5"},
};

// Each case's name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Statements, TranslationErrorTest, ::testing::ValuesIn(errorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dbaccess::sqlite::test

/*
 * Feeds generated, extreme statements through TranslatorDatabase and checks that each either
 * returns its rows or fails with a message that starts with the expected text. The helpers build
 * the statements by repetition: repeated joins copies of a text, numbered fills a %1 pattern with
 * 1 to count, and nested wraps an inner text in count openers and closers. The cases tell apart
 * the translator's refusal above 64 levels of nesting from depth it accepts but the embedded
 * database cannot read.
 */
#include "TranslatorDatabase.h"
#include "dbaccess/sqlite/OracleParser.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// `count` copies of `text`, `separator` between them.
QString repeated(const QString& text, int count, const QString& separator = QString()) {
    QStringList copies;
    for (int i = 0; i < count; ++i)
        copies.append(text);
    return copies.join(separator);
}

// Numbers run from 1, so numbered("A = %1", 3, " OR ") gives "A = 1 OR A = 2 OR A = 3".
QString numbered(const QString& pattern, int count, const QString& separator) {
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items.append(pattern.arg(i));
    return items.join(separator);
}

// For example, nested("(", "A", ")", 2) gives "((A))".
QString nested(const QString& open, const QString& inner, const QString& close, int count) {
    return repeated(open, count) + inner + repeated(close, count);
}

// Messages are matched by their start, so these hold only the fixed part; the rest names what to
// change and where.
const QString refusedNesting = QStringLiteral("statement nested more than 64 levels deep");
const QString refusedBySqlite =
    QStringLiteral("statement nested too deeply for the embedded database");

// Hostile or generated statements: what the embedded driver answers, rows or the start of
// its message. None may take the process down.
struct LimitCase {
    const char* name;
    QString sql;
    QStringList rows;
    // An empty error means the case expects rows; any other text is the expected start of the
    // message.
    QString error;
};

void PrintTo(const LimitCase& limitCase, std::ostream* out) {
    *out << limitCase.name;
}

class StatementLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(StatementLimitsTest, answersRowsOrRefusesSayingWhatToChange) {
    TranslatorDatabase db;
    db.execute({"CREATE TABLE \"Z.T\" (A NUMBER(8), B VARCHAR2(10))",
                "INSERT INTO \"Z.T\" VALUES (1, 'b'), (2, 'c')"});
    const LimitCase& c = GetParam();
    if (c.error.isEmpty()) {
        // Both sides are joined with spaces so that a mismatch prints as one readable line.
        EXPECT_EQ(db.rows(c.sql).join(u' ').toStdString(), c.rows.join(u' ').toStdString());
    } else {
        const QString message = db.error(c.sql);
        // On failure only the first 300 characters of the actual message are printed, keeping the
        // output short.
        EXPECT_TRUE(message.startsWith(c.error)) << message.left(300).toStdString();
    }
}

// Worked numbers: "SELECT " puts the first parenthesis at column 8, so column 71 in
// ParenthesesBeyondTheLimit is the 64th. ChainedDivisions gives 1 only if division is not integer
// division, as 1 / 2 ten times times 1024 is 1. In ThousandConcatenations the text is 'b', 999 x's
// and 'z', so SUBSTR from 999 is "xxz". The prefix of StatementTooLong is 30 characters plus the
// closing quote, so 200031 means MaxStatementLength is 200000. LongestStatement ends 8 characters
// under it. The NUL in NulInsideText stands at column 32.
const LimitCase limitCases[] = {
    {"ParenthesesWithinTheLimit",
     "SELECT " + nested("(", "A", ")", 60) + " FROM Z.T ORDER BY A",
     {"1", "2"},
     {}},
    {"ParenthesesBeyondTheLimit",
     "SELECT " + nested("(", "A", ")", 100) + " FROM Z.T",
     {},
     refusedNesting + "; write it with fewer nested parentheses, subqueries, function calls, "
                      "CASE expressions or signs, or split it at line 1, column 71"},
    {"NinetyThousandParentheses",
     "SELECT " + nested("(", "A", ")", 90000) + " FROM Z.T",
     {},
     refusedNesting},
    {"NotRepeated",
     "SELECT A FROM Z.T WHERE " + repeated("NOT ", 5000) + "A = 1",
     {},
     refusedNesting},
    {"SignsRepeated", "SELECT " + repeated("- ", 5000) + "A FROM Z.T", {}, refusedNesting},
    {"NestedCase",
     "SELECT " + nested("CASE WHEN A = 1 THEN ", "A", " END", 200) + " FROM Z.T",
     {},
     refusedNesting},
    {"NestedCallsSqliteCannotRead",
     "SELECT " + nested("NVL(", "A", ", 0)", 60) + " FROM Z.T",
     {},
     refusedBySqlite},
    {"NestedSubqueriesSqliteCannotRead",
     "SELECT A FROM " + nested("(SELECT A FROM ", "Z.T", ")", 30),
     {},
     refusedBySqlite},
    {"NestedSubqueriesBeyondTheLimit",
     "SELECT A FROM " + nested("(SELECT A FROM ", "Z.T", ")", 100),
     {},
     refusedNesting},
    {"TenThousandOrConditions",
     "SELECT A FROM Z.T WHERE " + numbered("A = %1", 10000, " OR ") + " ORDER BY A",
     {"1", "2"},
     {}},
    {"TenThousandAndConditions",
     "SELECT A FROM Z.T WHERE " + numbered("A > -%1", 10000, " AND ") + " ORDER BY A",
     {"1", "2"},
     {}},
    {"TenThousandAndConditionsOnADerivedTable",
     "SELECT A FROM (SELECT A FROM Z.T) WHERE " + numbered("A > -%1", 10000, " AND ") +
         " ORDER BY A",
     {"1", "2"},
     {}},
    {"ParenthesisedOrChains",
     "SELECT A FROM Z.T WHERE (" + numbered("A = %1", 3000, " OR ") + ") OR (" +
         numbered("A = %1", 3000, " OR ") + ") ORDER BY A",
     {"1", "2"},
     {}},
    {"ThousandConcatenations",
     "SELECT SUBSTR(B || " + repeated("'x'", 999, " || ") + " || 'z', 999) FROM Z.T WHERE A = 1",
     {"xxz"},
     {}},
    {"FiveHundredAdditions",
     "SELECT A + " + repeated("1", 500, " + ") + " FROM Z.T WHERE A = 1",
     {"501"},
     {}},
    {"FiveThousandAdditions",
     "SELECT A + " + repeated("1", 5000, " + ") + " FROM Z.T WHERE A = 1",
     {},
     refusedBySqlite},
    {"ChainedDivisions",
     "SELECT A " + repeated("/ 2", 10, " ") + " * 1024 FROM Z.T WHERE A = 1",
     {"1"},
     {}},
    {"MixedOperatorsAlternating",
     "SELECT A " + repeated("+ 1 - 1", 100, " ") + " FROM Z.T",
     {},
     refusedNesting},
    {"TwentyThousandInList",
     "SELECT A FROM Z.T WHERE A IN (" + numbered("%1", 20000, ", ") + ") ORDER BY A",
     {"1", "2"},
     {}},
    {"NulInsideText",
     "SELECT A FROM Z.T WHERE B <> 'b" + QString(QChar(0)) + "x'",
     {},
     QStringLiteral("NUL character inside a quoted text; bind such text as a parameter at line "
                    "1, column 32")},
    {"LongestStatement",
     "SELECT A FROM Z.T WHERE B <> '" + repeated("x", MaxStatementLength - 50) + "' ORDER BY A",
     {"1", "2"},
     {}},
    {"StatementTooLong",
     "SELECT A FROM Z.T WHERE B <> '" + repeated("x", MaxStatementLength) + "'",
     {},
     QStringLiteral("statement of 200031 characters, longer than the 200000 the embedded "
                    "database reads; split it into smaller statements")},
};

// Each case's name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Hostile, StatementLimitsTest, ::testing::ValuesIn(limitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dbaccess::sqlite::test

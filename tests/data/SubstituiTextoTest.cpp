/*
 * Tests SubstituiTexto's replace-all rules and SubstituiNoSQL, which applies the same replacement
 * to each line of a Query's SQL. The SubstituiNoSQL tests check that bound parameter values and
 * types survive the edit, and that markers added by the replacement become parameters that can be
 * set.
 */
#include "data/SharedRoutines.h"
#include "dbaccess/Connection.h"
#include "dbaccess/Query.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
    const char* name;
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
};

class SubstituiTextoCases : public testing::TestWithParam<ReplaceCase> {};

// Each match is replaced once, and scanning resumes after the inserted text, never inside it.
TEST_P(SubstituiTextoCases, ReplacesEveryOccurrenceOnce) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.text), QString::fromUtf8(c.find),
                             QString::fromUtf8(c.replacement)),
              QString::fromUtf8(c.expected));
}

// Traces: "xx" with x→"axb" gives "axbaxb" because the inserted x is not searched again, and "aaa"
// with "aa"→"b" takes the match at position 0, leaving a lone "a", to give "ba". An empty search
// returns the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, SubstituiTextoCases,
    testing::Values(ReplaceCase{"DoublingACharacterStops", "a'b'c", "'", "''", "a''b''c"},
                    ReplaceCase{"ReplacementHoldingTheSearchIsNotSearchedAgain", "xx", "x", "axb",
                                "axbaxb"},
                    ReplaceCase{"EmptySearchLeavesTheText", "abc", "", "z", "abc"},
                    ReplaceCase{"Absent", "abc", "d", "z", "abc"},
                    ReplaceCase{"CaseSensitive", "Fim fim FIM", "FIM", "x", "Fim fim x"},
                    ReplaceCase{"WholeText", "/*M*/", "/*M*/", "AND 1=1", "AND 1=1"},
                    ReplaceCase{"AtBothEnds", "MaM", "M", "", "a"},
                    ReplaceCase{"OverlappingTakesTheFirst", "aaa", "aa", "b", "ba"},
                    ReplaceCase{"AccentedText", "Expedição ção", "ção", "cao", "Expedicao cao"},
                    ReplaceCase{"EmptyText", "", "x", "y", ""}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

// SubstituiNoSQL only edits the query's text; no session is needed.
class SubstituiNoSQLTest : public testing::Test {
protected:
    // The connection is never opened; it exists only so the query has one to belong to.
    dbaccess::Connection connection;
    // Members are built in declaration order, so the connection must be declared before the query
    // that takes it.
    dbaccess::Query query{connection};
};

TEST_F(SubstituiNoSQLTest, ReplacesEveryOccurrenceOnEveryLine) {
    // The marker appears twice on the first line and forms the whole third line; all three
    // occurrences must be replaced.
    query.setSql({QStringLiteral("SELECT * FROM T WHERE A = :A /*F*/ OR B = 1 /*F*/"),
                  QStringLiteral("ORDER BY A"), QStringLiteral("/*F*/")});
    SubstituiNoSQL(query, QStringLiteral("/*F*/"), QStringLiteral("AND C = 2"));
    EXPECT_EQ(
        query.sql(),
        QStringList({QStringLiteral("SELECT * FROM T WHERE A = :A AND C = 2 OR B = 1 AND C = 2"),
                     QStringLiteral("ORDER BY A"), QStringLiteral("AND C = 2")}));
}

TEST_F(SubstituiNoSQLTest, AnAbsentMarkerLeavesTextAndParametersUntouched) {
    const QStringList lines{QStringLiteral("SELECT * FROM T WHERE A = :A"),
                            QStringLiteral("AND B = :B")};
    query.setSql(lines);
    query.paramByName(QStringLiteral("A")).setAsInteger(7);
    query.paramByName(QStringLiteral("B")).setAsText(QStringLiteral("x"));
    // The marker is absent, so both the text and the bound values 7 and "x" must stay exactly as
    // they were.
    SubstituiNoSQL(query, QStringLiteral("/*FILTRODATAABATE*/"), QStringLiteral("AND D = :D"));
    EXPECT_EQ(query.sql(), lines);
    ASSERT_EQ(query.params().count(), 2);
    EXPECT_EQ(query.params().at(0).value(), QVariant(qint64(7)));
    EXPECT_EQ(query.params().at(1).value(), QVariant(QStringLiteral("x")));
}

TEST_F(SubstituiNoSQLTest, ValuesBoundBeforeSurviveAndInsertedParametersCanBeSet) {
    query.setSql({QStringLiteral("SELECT * FROM T WHERE A = :A"),
                  QStringLiteral("/*FILTRODATAABATE*/"), QStringLiteral("AND B = :b")});
    query.paramByName(QStringLiteral("A")).setAsFloat(2.5);
    query.paramByName(QStringLiteral("B")).setAsText(QStringLiteral("lote"));
    // Parameter names are matched regardless of case: "a" finds :A and "B" finds :b, before and
    // after the edit.
    SubstituiNoSQL(query, QStringLiteral("/*FILTRODATAABATE*/"),
                   QStringLiteral("AND D BETWEEN :DATA_ABATE_INICIAL AND :DATA_ABATE_FINAL"));
    EXPECT_EQ(query.paramByName(QStringLiteral("a")).value(), QVariant(2.5));
    // The Float type set through setAsFloat survives the rebuild of the parameter list, not only
    // the value.
    EXPECT_EQ(query.paramByName(QStringLiteral("a")).dataType(), dbaccess::DataType::Float);
    EXPECT_EQ(query.paramByName(QStringLiteral("b")).value(), QVariant(QStringLiteral("lote")));
    EXPECT_NO_THROW(
        query.paramByName(QStringLiteral("DATA_ABATE_INICIAL")).setAsDate(QDate(2026, 3, 2)));
    EXPECT_NO_THROW(
        query.paramByName(QStringLiteral("DATA_ABATE_FINAL")).setAsDate(QDate(2026, 3, 3)));
    // Four parameters: :A and :b from before, plus the two inserted by the replacement.
    EXPECT_EQ(query.params().count(), 4);
}

TEST_F(SubstituiNoSQLTest, AMarkerSplitAcrossLinesIsNotMatched) {
    const QStringList lines{QStringLiteral("SELECT 1 FROM DUAL /*FIL"), QStringLiteral("TRO*/")};
    query.setSql(lines);
    // Replacement works line by line, so a marker broken across two lines is left alone.
    SubstituiNoSQL(query, QStringLiteral("/*FILTRO*/"), QStringLiteral("X"));
    EXPECT_EQ(query.sql(), lines);
}

} // namespace

/*
 * Checks how planOuterJoins splits the FROM tables of one query block into preserved and optional
 * tables, and its WHERE conditions into per-table ON lists and the remaining filter. Each case
 * creates five two-column tables in a fresh TranslatorDatabase. It then parses a SELECT over them
 * with the case's WHERE text appended, resolves it against the SQLite catalog and plans the first
 * block. Results are compared as table indexes in FROM order, the ON condition count of each
 * optional table, and the number of conditions left in WHERE.
 */
#include "TranslatorDatabase.h"

#include "dbaccess/sqlite/OracleParser.h"
#include "dbaccess/sqlite/OracleResolver.h"
#include "dbaccess/sqlite/OuterJoinRewrite.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// One expected plan: optional lists the optional tables in the order the plan gives them, and
// onCounts holds the number of ON conditions of the optional table at the same position.
struct PlanCase {
    const char* name;
    const char* where;
    std::vector<int> preserved;
    std::vector<int> optional;
    std::vector<int> onCounts;
    int whereCount;
};

// Makes gtest print only the case name when a case fails, instead of the struct's bytes.
void PrintTo(const PlanCase& planCase, std::ostream* out) {
    *out << planCase.name;
}

class OuterJoinPlanTest : public ::testing::TestWithParam<PlanCase> {};

// Tables A, B, C, D, E in this written order (indexes 0 to 4).
TEST_P(OuterJoinPlanTest, ordersTablesAndSplitsConditions) {
    TranslatorDatabase db;
    // The schema is part of the double-quoted table name, so the Oracle name Z.A must find the
    // SQLite table "Z.A".
    for (const char* table : {"A", "B", "C", "D", "E"})
        db.execute({QStringLiteral("CREATE TABLE \"Z.%1\" (K NUMBER(8), V NUMBER(8))").arg(table)});
    Statement statement = parseOracleStatement(
        QStringLiteral("SELECT A.K FROM Z.A A, Z.B B, Z.C C, Z.D D, Z.E E WHERE ") +
        QString::fromUtf8(GetParam().where));
    SqliteCatalog catalog(db.handle());
    resolveStatement(statement, catalog);
    const JoinPlan plan = planOuterJoins(statement.query->blocks.front());

    std::vector<int> optional;
    std::vector<int> onCounts;
    for (const OptionalTable& table : plan.optional) {
        optional.push_back(table.table);
        onCounts.push_back(int(table.on.size()));
    }
    EXPECT_EQ(plan.preserved, GetParam().preserved);
    EXPECT_EQ(optional, GetParam().optional);
    EXPECT_EQ(onCounts, GetParam().onCounts);
    EXPECT_EQ(int(plan.where.size()), GetParam().whereCount);
}

// Example: in ChainFromTheLastTable E is the only unmarked table, so preserved is {4}, and D, C, B
// and A follow, each after the table it needs; every condition is marked, so none stays in WHERE.
// In TableNeedingTwoOthers B needs both A and D, so D (3) is listed before B (1), B gets two ON
// conditions, and A.K = C.K and E.K = A.K stay in WHERE. In ConditionsInsideParenthesesAndCase the
// parenthesised AND is split, so B gets both its marked conditions.
const PlanCase planCases[] = {
    {"NoMarks", "A.K = B.K AND B.K = C.K AND C.K = D.K AND D.K = E.K", {0, 1, 2, 3, 4}, {}, {}, 4},
    {"IndependentOptionalTablesInWrittenOrder",
     "E.K(+) = A.K AND B.K(+) = A.K AND D.K(+) = C.K AND A.K = C.K",
     {0, 2},
     {1, 3, 4},
     {1, 1, 1},
     1},
    {"ChainWrittenBackwards",
     "A.K = B.K(+) AND B.V = C.K(+) AND C.V = D.K(+) AND D.V = E.K",
     {0, 4},
     {1, 2, 3},
     {1, 1, 1},
     1},
    {"ChainFromTheLastTable",
     "E.K = D.K(+) AND D.V = C.K(+) AND C.V = B.K(+) AND B.V = A.K(+)",
     {4},
     {3, 2, 1, 0},
     {1, 1, 1, 1},
     0},
    {"TableNeedingTwoOthers",
     "B.K(+) = A.K AND B.V(+) = D.V AND D.K(+) = C.K AND A.K = C.K AND E.K = A.K",
     {0, 2, 4},
     {3, 1},
     {1, 2},
     2},
    {"ConditionsInsideParenthesesAndCase",
     "(B.K(+) = A.K AND (B.V(+) = CASE WHEN A.V BETWEEN 1 AND 2 THEN 1 END)) AND C.K = A.K AND "
     "D.K = A.K AND E.K = A.K AND (C.V = 1 OR D.V = 2)",
     {0, 2, 3, 4},
     {1},
     {2},
     4},
    {"UnmarkedConditionOnOptionalTableStays",
     "B.K(+) = A.K AND B.V = 3 AND C.K = A.K AND D.K = A.K "
     "AND E.K = A.K",
     {0, 2, 3, 4},
     {1},
     {1},
     4},
};

// Each case's name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Plans, OuterJoinPlanTest, ::testing::ValuesIn(planCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dbaccess::sqlite::test

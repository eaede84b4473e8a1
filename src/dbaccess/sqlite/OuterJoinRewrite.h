#pragma once

#include "OracleAst.h"

#include <vector>

namespace dbaccess::sqlite {

// A table joined with LEFT JOIN and the conditions of its ON clause.
struct OptionalTable {
    int table = -1;
    std::vector<const Expr*> on;
};

// How a resolved query block's comma FROM list with (+) marks is written with LEFT JOINs.
struct JoinPlan {
    std::vector<int> preserved;          // tables without (+), in their written order
    std::vector<OptionalTable> optional; // in an order where each follows what it needs
    std::vector<const Expr*> where;      // the conjuncts without (+)
};

// Splits the block's WHERE into its AND conjuncts: a conjunct marking table T goes to T's
// ON clause and makes T follow every other table of the block it names. Throws DbError, as
// Oracle refuses them, for a conjunct marking two tables, a mark under OR or IN, and
// tables outer-joined to each other.
JoinPlan planOuterJoins(const QueryBlock& block);

} // namespace dbaccess::sqlite

/*
 * Turns a resolved block's WHERE clause with (+) marks into a JoinPlan: the tables kept as
 * written, the tables to LEFT JOIN with their ON conditions, and the conjuncts left in WHERE.
 * collectConjuncts flattens AND chains, and ConjunctTables finds which tables of the block one
 * conjunct names and which it marks. planOuterJoins files each marked conjunct under its table,
 * then orders the optional tables after the tables they name. Tables are matched by the block
 * pointer and FROM index the resolver stored, so resolving must come first.
 */
#include "OuterJoinRewrite.h"

#include <set>

namespace dbaccess::sqlite {

namespace {

// A chain is one AND node, but parentheses can nest another: A AND (B AND C) gives A, B and C,
// while an OR stays whole.
void collectConjuncts(const Expr* expr, std::vector<const Expr*>& conjuncts) {
    if (expr->kind == Expr::Kind::Binary && expr->text == u"AND") {
        for (const ExprPtr& operand : expr->operands)
            collectConjuncts(operand.get(), conjuncts);
    } else {
        conjuncts.push_back(expr);
    }
}

// The tables of one block that a conjunct names, and those it marks with (+).
class ConjunctTables {
public:
    ConjunctTables(const QueryBlock& block, const Expr& conjunct) : m_block(block) {
        visit(conjunct, nullptr);
    }

    std::set<int> named;
    // Only marks in the conjunct itself count here; marks inside a subquery are not collected.
    std::set<int> marked;
    SourcePosition firstMark;

private:
    // `refusal` names the enclosing operator under which Oracle refuses a mark.
    void visit(const Expr& expr, const char* refusal) {
        if (expr.kind == Expr::Kind::Name && expr.block == &m_block) {
            named.insert(expr.table);
            if (expr.outerJoinMark) {
                if (refusal)
                    throwAt(
                        QStringLiteral("outer join mark (+) under %1").arg(QLatin1String(refusal)),
                        expr.position);
                if (marked.empty())
                    firstMark = expr.position;
                marked.insert(expr.table);
            }
        }
        const bool isOr = expr.kind == Expr::Kind::Binary && expr.text == u"OR";
        // Once under OR or IN, every deeper mark is refused. In A.X(+) = 1 OR B.Y = 2, the mark is
        // met under OR and throws.
        const char* inner = isOr ? "OR" : expr.kind == Expr::Kind::In ? "IN" : refusal;
        for (const ExprPtr& operand : expr.operands)
            visit(*operand, inner);
        if (expr.subquery)
            visitQuery(*expr.subquery);
    }

    // A correlated subquery names tables of this block too; its own marks are its own.
    void visitQuery(const Query& query) {
        // Visits the select items, WHERE, GROUP BY and derived tables of each block of the
        // subquery.
        for (const QueryBlock& block : query.blocks) {
            for (const SelectItem& item : block.items) {
                if (item.expr)
                    visitNames(*item.expr);
            }
            if (block.where)
                visitNames(*block.where);
            for (const ExprPtr& expr : block.groupBy)
                visitNames(*expr);
            for (const TableRef& table : block.from) {
                if (table.derived)
                    visitQuery(*table.derived);
            }
        }
    }

    void visitNames(const Expr& expr) {
        if (expr.kind == Expr::Kind::Name && expr.block == &m_block)
            named.insert(expr.table);
        for (const ExprPtr& operand : expr.operands)
            visitNames(*operand);
        if (expr.subquery)
            visitQuery(*expr.subquery);
    }

    const QueryBlock& m_block;
};

QString tableLabel(const TableRef& table) {
    return u'"' + table.exposedName() + u'"';
}

} // namespace

JoinPlan planOuterJoins(const QueryBlock& block) {
    JoinPlan plan;
    const int count = int(block.from.size());
    // ON conditions, needed tables, optional flag and first-mark position, each indexed by FROM
    // position.
    std::vector<std::vector<const Expr*>> on(count);
    std::vector<std::set<int>> needs(count);
    std::vector<bool> isOptional(count, false);
    std::vector<SourcePosition> markPosition(count);

    std::vector<const Expr*> conjuncts;
    if (block.where)
        collectConjuncts(block.where.get(), conjuncts);
    for (const Expr* conjunct : conjuncts) {
        const ConjunctTables tables(block, *conjunct);
        if (tables.marked.empty()) {
            plan.where.push_back(conjunct);
            continue;
        }
        // The marked set is ordered, so the message names the lowest and the highest marked index.
        if (tables.marked.size() > 1)
            throwAt(QStringLiteral("a condition may outer-join only one table, not %1 and %2")
                        .arg(tableLabel(block.from[*tables.marked.begin()]),
                             tableLabel(block.from[*tables.marked.rbegin()])),
                    tables.firstMark);
        const int table = *tables.marked.begin();
        if (!isOptional[table])
            markPosition[table] = tables.firstMark;
        isOptional[table] = true;
        on[table].push_back(conjunct);
        // Example: B.ID(+) = A.ID AND C.ID(+) = B.ID makes B optional needing A, and C optional
        // needing B.
        for (int other : tables.named) {
            if (other != table)
                needs[table].insert(other);
        }
    }

    std::vector<bool> placed(count, false);
    for (int t = 0; t < count; ++t) {
        if (!isOptional[t]) {
            plan.preserved.push_back(t);
            placed[t] = true;
        }
    }
    // Each round places the first optional table, in written order, whose needs are placed.
    int remaining = count - int(plan.preserved.size());
    // With FROM A, C, B and that example, A is preserved. Round one skips C, whose needed table B
    // is unplaced, and places B; round two places C, so the optional order is B, then C.
    while (remaining > 0) {
        int next = -1;
        for (int t = 0; t < count && next < 0; ++t) {
            if (placed[t])
                continue;
            bool ready = true;
            for (int need : needs[t])
                ready = ready && placed[need];
            if (ready)
                next = t;
        }
        // No table is ready only when the unplaced tables need each other, as with A.X(+) = B.X
        // AND B.Y(+) = A.Y. The error names the first unplaced table at its first mark.
        if (next < 0) {
            int first = 0;
            while (placed[first])
                ++first;
            throwAt(QStringLiteral("tables outer-joined to each other, such as %1")
                        .arg(tableLabel(block.from[first])),
                    markPosition[first]);
        }
        placed[next] = true;
        plan.optional.push_back(OptionalTable{next, std::move(on[next])});
        --remaining;
    }
    // With every table marked there is nothing to join to: the first table leads, and its
    // conditions filter it as Oracle does.
    if (plan.preserved.empty() && !plan.optional.empty()) {
        OptionalTable& first = plan.optional.front();
        plan.preserved.push_back(first.table);
        plan.where.insert(plan.where.end(), first.on.begin(), first.on.end());
        plan.optional.erase(plan.optional.begin());
    }
    return plan;
}

} // namespace dbaccess::sqlite

/*
 * Walks a parsed statement, binding each column name to the query block and FROM index it refers
 * to, typing it from the catalog or from a derived table's select list, and refusing (+) marks
 * where Oracle would. Scope values chain a block to the blocks around it, so a correlated subquery
 * finds its own tables first and then outer ones. Within a block, derived tables are resolved
 * before the select list, WHERE, GROUP BY and ORDER BY. Every expression's operands are resolved
 * before the expression itself, so types flow upward into typeExpression.
 */
#include "OracleResolver.h"

#include "ImplicitConversions.h"
#include "SqliteError.h"
#include "dbaccess/DbError.h"

#include <optional>

namespace dbaccess::sqlite {

namespace {

// Collapses catalog field types into the coarser value types: Integer and Float both become
// Number, and Date and DateTime both become Date. Unknown leaves the switch and yields Unknown.
ValueType valueTypeOf(DataType type) {
    switch (type) {
    case DataType::Integer:
    case DataType::Float:
        return ValueType::Number;
    case DataType::Text:
        return ValueType::Text;
    case DataType::Date:
    case DataType::DateTime:
        return ValueType::Date;
    case DataType::Blob:
        return ValueType::Blob;
    case DataType::Unknown:
        break;
    }
    return ValueType::Unknown;
}

// The query blocks that a name may refer to, innermost first.
struct Scope {
    // block is the block whose FROM list is searched; outer is the enclosing scope, null at the
    // outermost query.
    const QueryBlock* block;
    const Scope* outer;
};

// Whether a (+) mark may appear in the expression being resolved; only a block's own WHERE clause
// passes Allowed.
enum class Marks { Allowed, Refused };

class Resolver {
public:
    explicit Resolver(const Catalog& catalog) : m_catalog(catalog) {}

    // Every block of a union gets the same outer scope, so one block's names never bind to another
    // block's tables.
    void resolveQuery(Query& query, const Scope* outer) {
        for (QueryBlock& block : query.blocks)
            resolveBlock(block, outer);
        // The ordering of a single block sees its tables; that of a union sees only the
        // result columns, which SQLite finds by name.
        if (query.blocks.size() == 1) {
            const Scope scope{&query.blocks.front(), outer};
            for (OrderItem& item : query.orderBy)
                resolveExpr(*item.expr, &scope, Marks::Refused);
        } else {
            for (OrderItem& item : query.orderBy)
                resolveExpr(*item.expr, nullptr, Marks::Refused);
        }
    }

    // With no scope, a one-part name in a call stays untyped and a dotted one becomes a routine.
    void resolveCall(Expr& call) { resolveExpr(call, nullptr, Marks::Refused); }

private:
    // Derived tables are resolved first, and with the outer scope rather than this block's. Their
    // select items are therefore typed before columnType reads them, and they cannot name sibling
    // tables.
    void resolveBlock(QueryBlock& block, const Scope* outer) {
        for (TableRef& table : block.from) {
            if (table.derived)
                resolveQuery(*table.derived, outer);
        }
        const Scope scope{&block, outer};
        for (SelectItem& item : block.items) {
            if (item.expr) {
                resolveExpr(*item.expr, &scope, Marks::Refused);
            } else if (!item.starTable.isEmpty()) {
                // A qualified star records its block and table index; an unknown qualifier throws.
                item.block = &block;
                item.table = tableNamed(block, item.starTable);
                if (item.table < 0)
                    throwAt(QStringLiteral("unknown table \"%1\"").arg(item.starTable.join(u'.')),
                            item.position);
            }
        }
        if (block.where)
            resolveExpr(*block.where, &scope, Marks::Allowed);
        for (ExprPtr& expr : block.groupBy)
            resolveExpr(*expr, &scope, Marks::Refused);
    }

    // Operands go first so typeExpression sees their types. A subquery gets the current scope as
    // its outer one, which is what lets it correlate.
    void resolveExpr(Expr& expr, const Scope* scope, Marks marks) {
        for (ExprPtr& operand : expr.operands)
            resolveExpr(*operand, scope, marks);
        if (expr.subquery)
            resolveQuery(*expr.subquery, scope);
        if (expr.kind == Expr::Kind::Name)
            resolveName(expr, scope, marks);
        else if (expr.kind == Expr::Kind::Parameter || expr.kind == Expr::Kind::Routine)
            expr.type = ValueType::Unknown;
        else
            typeExpression(expr);
    }

    // bindName may turn a dotted name into a Routine, so the checks follow it in this order: mark
    // outside WHERE, mark on a routine, mark on no table's column, mark on an outer block's
    // column.
    void resolveName(Expr& expr, const Scope* scope, Marks marks) {
        bindName(expr, scope);
        if (!expr.outerJoinMark)
            return;
        if (marks == Marks::Refused)
            throwAt(QStringLiteral("outer join mark (+) outside the WHERE clause"), expr.position);
        if (expr.kind == Expr::Kind::Routine)
            throwAt(QStringLiteral("outer join mark (+) on a routine call"), expr.position);
        if (!expr.block) {
            // Oracle looks for the tables before their columns.
            refuseMissingTables(scope);
            throwAt(QStringLiteral("outer join mark (+) on \"%1\", a column of no table in FROM")
                        .arg(expr.name.join(u'.')),
                    expr.position);
        }
        // Allowed is passed only for a block's own WHERE, so scope is that block's and a column
        // bound further out fails.
        if (expr.block != scope->block)
            throwAt(QStringLiteral("outer join mark (+) on a column of an enclosing query"),
                    expr.position);
    }

    // A one-part name is tried against every table of each scope, innermost first, and the first
    // table in FROM order having the column wins. With FROM A, B both holding ID, ID binds to
    // table 0.
    void bindName(Expr& expr, const Scope* scope) {
        const QStringList& parts = expr.name;
        if (parts.size() == 1) {
            for (const Scope* s = scope; s; s = s->outer) {
                for (int t = 0; t < int(s->block->from.size()); ++t) {
                    if (const auto type = columnType(s->block->from[t], parts.first())) {
                        bind(expr, s->block, t, parts.first(), *type);
                        return;
                    }
                }
            }
            // Not a column of any table: an alias of the select list, left to SQLite.
            expr.type = ValueType::Unknown;
            return;
        }
        // With two or three parts, all but the last form the qualifier, so S.T.C looks for table
        // S.T and column C. A column the qualified table lacks still binds, untyped.
        if (parts.size() <= 3) {
            const QStringList qualifier = parts.mid(0, parts.size() - 1);
            for (const Scope* s = scope; s; s = s->outer) {
                const int t = tableNamed(*s->block, qualifier);
                if (t >= 0) {
                    const auto type = columnType(s->block->from[t], parts.last());
                    bind(expr, s->block, t, parts.last(), type.value_or(ValueType::Unknown));
                    return;
                }
            }
        }
        // SCHEMA.PACKAGE.FUNCTION without parentheses, as Oracle allows.
        expr.kind = Expr::Kind::Routine;
        expr.type = ValueType::Unknown;
    }

    // Throws ORA-00942 for the first table of the query blocks in scope that the database
    // does not have.
    void refuseMissingTables(const Scope* scope) const {
        // Derived tables and DUAL are skipped, and the innermost block's tables are checked first.
        for (const Scope* s = scope; s; s = s->outer) {
            for (const TableRef& table : s->block->from) {
                if (!table.derived && !table.isDual() && !m_catalog.hasTable(table.fullName()))
                    throw DbError(missingTableMessage(
                        QStringLiteral("no such table: %1").arg(table.fullName())));
            }
        }
    }

    static void bind(Expr& expr, const QueryBlock* block, int table, const QString& column,
                     ValueType type) {
        expr.block = block;
        expr.table = table;
        expr.column = column;
        expr.type = type;
    }

    // The table an alias, a table name or SCHEMA.NAME stands for; -1 when none. A table
    // with an alias is known by its alias only, as in Oracle.
    static int tableNamed(const QueryBlock& block, const QStringList& qualifier) {
        // Example: with FROM S.T X, S.U, the qualifier X gives 0, T gives -1 because that table is
        // known only as X, and U or S.U gives 1.
        const QString joined = qualifier.join(u'.');
        for (int t = 0; t < int(block.from.size()); ++t) {
            const TableRef& table = block.from[t];
            if (!table.alias.isEmpty()) {
                if (table.alias == joined)
                    return t;
            } else if (!table.name.isEmpty() &&
                       (table.fullName() == joined || table.name.last() == joined)) {
                return t;
            }
        }
        return -1;
    }

    // The type of a column of a table, or nullopt when the table has no such column.
    std::optional<ValueType> columnType(const TableRef& table, const QString& column) const {
        // DUAL has a single Text column, DUMMY, matched only in upper case.
        if (table.isDual())
            return column == u"DUMMY" ? std::optional(ValueType::Text) : std::nullopt;
        if (table.derived)
            return resultColumnType(*table.derived, column);
        const auto found = m_catalog.column(table.fullName(), column);
        if (!found)
            return std::nullopt;
        return valueTypeOf(found->type);
    }

    // A union's columns take their names and types from its first block.
    std::optional<ValueType> resultColumnType(const Query& query, const QString& column) const {
        // A qualified star searches only its own table and an unqualified star searches every
        // table, the first table with the column winning. A named item answers with its
        // expression's effective type.
        const QueryBlock& block = query.blocks.front();
        for (const SelectItem& item : block.items) {
            if (item.isStar()) {
                for (int t = 0; t < int(block.from.size()); ++t) {
                    if (item.table >= 0 && t != item.table)
                        continue;
                    if (const auto type = columnType(block.from[t], column))
                        return type;
                }
            } else if (item.resultName() == column) {
                return item.expr->effectiveType();
            }
        }
        return std::nullopt;
    }

    const Catalog& m_catalog;
};

} // namespace

// The query starts with no enclosing scope; each procedure call is resolved on its own.
void resolveStatement(Statement& statement, const Catalog& catalog) {
    Resolver resolver(catalog);
    if (statement.query)
        resolver.resolveQuery(*statement.query, nullptr);
    for (ExprPtr& call : statement.calls)
        resolver.resolveCall(*call);
}

} // namespace dbaccess::sqlite

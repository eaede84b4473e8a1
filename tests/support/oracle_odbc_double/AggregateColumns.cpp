/*
 * Reads the driver's Aggregate SQL Type setting, and finds which result columns of a parsed Oracle
 * query are SUM or COUNT calls, so that those columns can be described with that type.
 */
#include "AggregateColumns.h"

#include "Diagnostics.h"
#include "dbaccess/sqlite/OracleParser.h"

namespace oracledouble {

AggregateSqlType aggregateSqlTypeNamed(const QString& name) {
    if (name == u"FLOAT")
        return AggregateSqlType::Float;
    if (name == u"DOUBLE")
        return AggregateSqlType::Double;
    // Empty counts as unset and gives Decimal. Names match exactly, so "float" in lower case
    // throws HY024.
    if (name.isEmpty() || name == u"DECIMAL")
        return AggregateSqlType::Decimal;
    throw DriverFailure(driverError(
        "HY024",
        QStringLiteral("AggregateSQLType %1 inválido: FLOAT, DOUBLE ou DECIMAL").arg(name)));
}

QSet<QString> aggregateColumns(const QString& statement) {
    using dbaccess::sqlite::Expr;
    const dbaccess::sqlite::Statement parsed = dbaccess::sqlite::parseOracleStatement(statement);
    QSet<QString> names;
    // A statement the parser gives no query for, such as one that is not a SELECT, yields an empty
    // set.
    if (!parsed.query)
        return names;
    // A union takes its column names from its first block.
    for (const dbaccess::sqlite::SelectItem& item : parsed.query->blocks.front().items) {
        // Only an item whose whole expression is the call counts, and it is named by its alias or
        // derived name.
        if (item.expr && item.expr->kind == Expr::Kind::Function &&
            (item.expr->text == u"SUM" || item.expr->text == u"COUNT"))
            names.insert(item.resultName());
    }
    return names;
}

} // namespace oracledouble

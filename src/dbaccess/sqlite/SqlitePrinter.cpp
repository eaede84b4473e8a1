/*
 * Turns a resolved Oracle statement into SQLite text by walking its tree recursively.
 * printForSqlite picks the statement kind, and Printer writes query blocks, tables and
 * expressions, wrapping any expression in a conversion call when its convertTo type asks for one.
 * Outer joins come from planOuterJoins, which splits a block's tables into those listed in FROM
 * and those attached by LEFT JOIN with their own conditions. Long AND, OR and || chains are
 * written in nested groups so that SQLite's depth and argument limits hold. Names are
 * double-quoted and text literals single-quoted, with embedded quotes doubled.
 */
#include "SqlitePrinter.h"

#include "OuterJoinRewrite.h"

#include <QHash>

namespace dbaccess::sqlite {

namespace {

// Doubling each embedded double quote keeps a name that contains one as a single identifier: A"B
// becomes "A""B".
QString quoted(const QString& name) {
    QString text = name;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// Doubling embedded single quotes keeps the literal whole: O'Neil becomes 'O''Neil'.
QString stringLiteral(const QString& value) {
    QString text = value;
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// Built once, on first use; function() looks the name up by e.text as written, and QHash keys are
// case-sensitive.
const QHash<QString, QString>& runtimeFunctionNames() {
    static const QHash<QString, QString> names = {
        {"NVL", "ifnull"},          {"TO_CHAR", "ora_to_char"},
        {"TO_DATE", "ora_to_date"}, {"TO_NUMBER", "ora_to_number"},
        {"TRIM", "ora_trim"},       {"SUBSTR", "ora_substr"},
        {"UPPER", "ora_upper"},     {"LOWER", "ora_lower"},
        {"COUNT", "count"},         {"SUM", "sum"}};
    return names;
}

// An empty result tells expr() to leave the text unwrapped; Unknown, Null and Blob have no
// conversion function.
QString conversionFunction(ValueType type) {
    switch (type) {
    case ValueType::Number:
        return QStringLiteral("ora_to_number");
    case ValueType::Text:
        return QStringLiteral("ora_to_char");
    case ValueType::Date:
        return QStringLiteral("ora_to_date");
    case ValueType::Unknown:
    case ValueType::Null:
    case ValueType::Blob:
        break;
    }
    return QString();
}

class Printer {
public:
    // Blocks are joined by UNION ALL, so duplicate rows across blocks are kept, and one ORDER BY
    // for the whole query follows the last block.
    QString query(const Query& query) {
        QStringList blocks;
        for (const QueryBlock& block : query.blocks)
            blocks.append(queryBlock(block));
        QString text = blocks.join(QStringLiteral(" UNION ALL "));
        if (!query.orderBy.empty()) {
            QStringList items;
            // Oracle sorts NULLs as the greatest values.
            for (const OrderItem& item : query.orderBy)
                items.append(expr(*item.expr) + (item.descending
                                                     ? QStringLiteral(" DESC NULLS FIRST")
                                                     : QStringLiteral(" NULLS LAST")));
            text += QStringLiteral(" ORDER BY ") + items.join(QStringLiteral(", "));
        }
        return text;
    }

    // Every expression passes through here, so a convertTo set on any node wraps its printed text:
    // with Number, x becomes ora_to_number(x).
    QString expr(const Expr& e) {
        const QString text = bare(e);
        const QString conversion = conversionFunction(e.convertTo);
        return conversion.isEmpty() ? text : conversion + u'(' + text + u')';
    }

private:
    // Tables in plan.preserved form the comma list; each optional table follows as a LEFT JOIN
    // carrying its own ON conditions, and plan.where holds the conditions that stay in WHERE.
    QString queryBlock(const QueryBlock& block) {
        QStringList items;
        for (const SelectItem& item : block.items)
            items.append(selectItem(block, item));
        const JoinPlan plan = planOuterJoins(block);
        QStringList tables;
        for (int t : plan.preserved)
            tables.append(table(block.from[t]));
        QString text = QStringLiteral("SELECT ") +
                       (block.distinct ? QStringLiteral("DISTINCT ") : QString()) +
                       items.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                       tables.join(QStringLiteral(", "));
        for (const OptionalTable& optional : plan.optional)
            text += QStringLiteral(" LEFT JOIN ") + table(block.from[optional.table]) +
                    QStringLiteral(" ON ") + conjunction(optional.on);
        if (!plan.where.empty())
            text += QStringLiteral(" WHERE ") + conjunction(plan.where);
        if (!block.groupBy.empty())
            text += QStringLiteral(" GROUP BY ") + list(block.groupBy);
        return text;
    }

    // An item with an expression is named by resultName(); without one, table index -1 means a
    // bare * and any other index means that table's columns, qualified by its exposed name.
    QString selectItem(const QueryBlock& block, const SelectItem& item) {
        if (item.expr)
            return expr(*item.expr) + QStringLiteral(" AS ") + quoted(item.resultName());
        if (item.table < 0)
            return QStringLiteral("*");
        return quoted(block.from[item.table].exposedName()) + QStringLiteral(".*");
    }

    QString table(const TableRef& table) {
        // DUAL exists in every Oracle database and in no SQLite file.
        if (table.isDual())
            return QStringLiteral("(SELECT 'X' AS \"DUMMY\") AS ") + quoted(table.exposedName());
        // A derived table prints its own query recursively inside parentheses; the alias, when
        // there is one, follows AS.
        const QString source =
            table.derived ? u'(' + query(*table.derived) + u')' : quoted(table.fullName());
        return table.alias.isEmpty() ? source
                                     : source + QStringLiteral(" AS ") + quoted(table.alias);
    }

    // The conditions of a WHERE or ON clause. SQLite pushes each AND term of a WHERE down
    // into a derived table and chains the terms there one by one, so a long conjunction goes
    // in groups that stay single terms: a condition only filters when it is true, so "IS
    // TRUE" changes nothing.
    QString conjunction(const std::vector<const Expr*>& conditions) {
        QStringList parts;
        for (const Expr* condition : conditions)
            parts.append(expr(*condition));
        // Each group of up to 64 terms becomes ((t1 AND ... AND t64) IS TRUE): 130 conditions give
        // three groups, of 64, 64 and 2 terms, joined by AND.
        return grouped(parts, QStringLiteral("AND"), QStringLiteral("((%1) IS TRUE)"));
    }

    // SQLite builds a node per operation and refuses expressions nested more than 1000 deep,
    // so a long AND or OR chain goes in groups of at most 64 terms, groups of groups beyond
    // that; both operators are associative, so grouping changes nothing. `group` writes one
    // group from its terms.
    static QString grouped(QStringList terms, const QString& op,
                           const QString& group = QStringLiteral("(%1)")) {
        // With 5000 terms the first pass makes 79 groups and the second makes 2, which are then
        // joined by op. The loop stops once 64 or fewer terms remain, so a chain of 64 or fewer
        // gets no grouping at all.
        constexpr int groupSize = 64;
        const QString separator = u' ' + op + u' ';
        while (terms.size() > groupSize) {
            QStringList groups;
            for (qsizetype i = 0; i < terms.size(); i += groupSize)
                groups.append(group.arg(terms.mid(i, groupSize).join(separator)));
            terms = groups;
        }
        return terms.join(separator);
    }

    QString list(const std::vector<ExprPtr>& exprs) {
        QStringList parts;
        for (const ExprPtr& e : exprs)
            parts.append(expr(*e));
        return parts.join(QStringLiteral(", "));
    }

    // Writes the node without its convertTo wrapper; each kind returns directly from the switch.
    QString bare(const Expr& e) {
        switch (e.kind) {
        case Expr::Kind::Number:
            return e.text;
        case Expr::Kind::String:
            // Oracle treats the empty string as NULL, so '' is printed as NULL.
            return e.text.isEmpty() ? QStringLiteral("NULL") : stringLiteral(e.text);
        case Expr::Kind::Null:
            return QStringLiteral("NULL");
        case Expr::Kind::Parameter:
            // Parameters print as numbered placeholders, so parameter 3 becomes ?3 and the same
            // index may appear more than once.
            return u'?' + QString::number(e.parameter);
        case Expr::Kind::Name:
            return column(e);
        case Expr::Kind::Routine:
            // The dotted name is quoted as one identifier, so a routine written pkg.fn is called
            // as "pkg.fn".
            return quoted(e.name.join(u'.')) + u'(' + list(e.operands) + u')';
        case Expr::Kind::Function:
            return function(e);
        case Expr::Kind::SysDate:
            return QStringLiteral("ora_sysdate()");
        case Expr::Kind::User:
            return QStringLiteral("ora_user()");
        case Expr::Kind::Unary:
            // The blank keeps "- -1" from reading as a comment.
            return u'(' + e.text + u' ' + expr(*e.operands[0]) + u')';
        case Expr::Kind::Binary:
            return binary(e);
        case Expr::Kind::Case:
            return caseExpr(e);
        case Expr::Kind::In:
            // The list form takes every operand after the first; a subquery takes the list's place
            // when present.
            return u'(' + expr(*e.operands[0]) +
                   (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                   (e.subquery ? query(*e.subquery) : inList(e)) + QStringLiteral("))");
        case Expr::Kind::Between:
            return u'(' + expr(*e.operands[0]) +
                   (e.negated ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")) +
                   expr(*e.operands[1]) + QStringLiteral(" AND ") + expr(*e.operands[2]) + u')';
        case Expr::Kind::Like:
            return u'(' + expr(*e.operands[0]) +
                   (e.negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) +
                   expr(*e.operands[1]) + u')';
        case Expr::Kind::IsNull:
            return u'(' + expr(*e.operands[0]) +
                   (e.negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)"));
        }
        return QString();
    }

    // Operand 0 is the value being tested, so the list starts at index 1.
    QString inList(const Expr& e) {
        QStringList items;
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            items.append(expr(*e.operands[i]));
        return items.join(QStringLiteral(", "));
    }

    // A column keeps the qualifier it was written with, so SQLite finds the same table.
    QString column(const Expr& e) {
        // A single-part name, or one with no resolved block, prints its last part alone; otherwise
        // the table's exposed name qualifies the resolved column.
        if (e.name.size() == 1 || !e.block)
            return quoted(e.name.last());
        return quoted(e.block->from[e.table].exposedName()) + u'.' + quoted(e.column);
    }

    QString binary(const Expr& e) {
        const QString& op = e.text;
        if (op == u"||")
            return concatenation(e);
        if (op == u"/")
            return division(e);
        if (op == u"AND" || op == u"OR")
            return u'(' + logicalChain(e) + u')';
        // Oracle's != and ^= both become SQLite's <>; every other operator is printed as written.
        const QString sqliteOp = (op == u"!=" || op == u"^=") ? QStringLiteral("<>") : op;
        QStringList operands;
        for (const ExprPtr& operand : e.operands)
            operands.append(expr(*operand));
        // SQLite reads + - * from left to right, as Oracle does: a chain needs no parentheses
        // of its own, which would overflow SQLite's parser stack on a long one.
        return u'(' + operands.join(u' ' + sqliteOp + u' ') + u')';
    }

    QString logicalChain(const Expr& e) {
        QStringList terms;
        for (const ExprPtr& operand : e.operands)
            terms.append(expr(*operand));
        return grouped(terms, e.text);
    }

    // ora_concat takes any number of arguments up to SQLite's limit of 127 per call; longer
    // chains concatenate concatenations, which gives the same text.
    QString concatenation(const Expr& e) {
        // With 250 parts, the first pass makes inner calls of 100, 100 and 50 arguments, and the
        // outer ora_concat takes those three.
        constexpr int groupSize = 100;
        QStringList parts;
        concatenationParts(e, parts);
        while (parts.size() > groupSize) {
            QStringList groups;
            for (qsizetype i = 0; i < parts.size(); i += groupSize)
                groups.append(QStringLiteral("ora_concat(") +
                              parts.mid(i, groupSize).join(QStringLiteral(", ")) + u')');
            parts = groups;
        }
        return QStringLiteral("ora_concat(") + parts.join(QStringLiteral(", ")) + u')';
    }

    // Nested || nodes that carry no conversion of their own are flattened into one argument list;
    // a || node with a convertTo is printed whole, with its wrapper, as a single part.
    void concatenationParts(const Expr& e, QStringList& parts) {
        for (const ExprPtr& operand : e.operands) {
            if (operand->kind == Expr::Kind::Binary && operand->text == u"||" &&
                operand->convertTo == ValueType::Unknown)
                concatenationParts(*operand, parts);
            else
                parts.append(expr(*operand));
        }
    }

    // a / b / c divides from left to right.
    QString division(const Expr& e) {
        // a / b / c becomes ora_div(ora_div(a, b), c).
        QString text = expr(*e.operands[0]);
        for (std::size_t i = 1; i < e.operands.size(); ++i)
            text = QStringLiteral("ora_div(") + text + QStringLiteral(", ") + expr(*e.operands[i]) +
                   u')';
        return text;
    }

    // Operands hold the optional selector first, then WHEN/THEN pairs, then the optional ELSE
    // last: six operands with both flags give the selector, two pairs and the ELSE.
    QString caseExpr(const Expr& e) {
        QString text = QStringLiteral("CASE");
        std::size_t i = 0;
        if (e.caseHasOperand)
            text += u' ' + expr(*e.operands[i++]);
        const std::size_t whenEnd = e.operands.size() - (e.caseHasElse ? 1 : 0);
        for (; i < whenEnd; i += 2)
            text += QStringLiteral(" WHEN ") + expr(*e.operands[i]) + QStringLiteral(" THEN ") +
                    expr(*e.operands[i + 1]);
        if (e.caseHasElse)
            text += QStringLiteral(" ELSE ") + expr(*e.operands.back());
        return text + QStringLiteral(" END");
    }

    // DECODE matches NULL with NULL, which IS does and = does not.
    QString decode(const Expr& e) {
        // Operand 0 is the compared value and is printed again in every WHEN; pairs start at index
        // 1, and an operand left over after the pairs is the default. DECODE(x, 1, 'a', 'b') gives
        // CASE WHEN (x IS 1) THEN 'a' ELSE 'b' END.
        const auto& operands = e.operands;
        QString text = QStringLiteral("CASE");
        std::size_t i = 1;
        for (; i + 1 < operands.size(); i += 2)
            text += QStringLiteral(" WHEN (") + expr(*operands[0]) + QStringLiteral(" IS ") +
                    expr(*operands[i]) + QStringLiteral(") THEN ") + expr(*operands[i + 1]);
        if (i < operands.size())
            text += QStringLiteral(" ELSE ") + expr(*operands[i]);
        return text + QStringLiteral(" END");
    }

    // DECODE and star arguments are checked first; a star argument prints count(*) whatever the
    // function's name.
    QString function(const Expr& e) {
        if (e.text == u"DECODE")
            return decode(e);
        if (e.starArgument)
            return QStringLiteral("count(*)");
        // TO_DATE of a date reads the date's text in the session's format, which is the
        // format the statement gives.
        if (e.text == u"TO_DATE" && e.operands.size() == 2 &&
            e.operands[0]->type == ValueType::Date) {
            const QString format = expr(*e.operands[1]);
            // %2 appears twice, so the same format both writes the date as text and reads it back.
            return QStringLiteral("ora_to_date(ora_to_char(%1, %2), %2)")
                .arg(expr(*e.operands[0]), format);
        }
        // Every other function is called under its runtime name from the table, with its operands
        // printed as the arguments.
        return runtimeFunctionNames().value(e.text) + u'(' + list(e.operands) + u')';
    }
};

} // namespace

// Parameter names are copied for every kind. A select gives one SQLite statement; a block gives
// one SELECT per call, in order; SET ROLE gives no text, only the role and password for the
// session to handle.
Translation printForSqlite(const Statement& statement) {
    Translation translation;
    translation.paramNames = statement.parameterNames;
    Printer printer;
    switch (statement.kind) {
    case Statement::Kind::Select:
        translation.kind = Translation::Kind::Select;
        translation.statements.append(printer.query(*statement.query));
        break;
    case Statement::Kind::Block:
        translation.kind = Translation::Kind::Block;
        for (const ExprPtr& call : statement.calls)
            translation.statements.append(QStringLiteral("SELECT ") + printer.expr(*call));
        break;
    case Statement::Kind::SetRole:
        translation.kind = Translation::Kind::SetRole;
        translation.role = statement.role;
        translation.rolePassword = statement.rolePassword;
        break;
    }
    return translation;
}

} // namespace dbaccess::sqlite

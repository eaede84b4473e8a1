/*
 * Implements the type pass over resolved Oracle expressions. typeExpression sets a node's type
 * from its already typed operands. Through unifyComparison, convertToTextArgument and
 * convertImplicitly, it also sets convertTo on the operands Oracle would convert. The tree itself
 * is never rewritten; only type and convertTo change. Date arithmetic is rejected with an error at
 * the node's position.
 */
#include "ImplicitConversions.h"

namespace dbaccess::sqlite {

namespace {

bool isKnown(ValueType type) {
    return type == ValueType::Number || type == ValueType::Text || type == ValueType::Date;
}

bool isTextOrUnknown(ValueType type) {
    return type == ValueType::Text || type == ValueType::Unknown;
}

// Text functions, LIKE and || read numbers and dates as Oracle's text of them.
void convertToTextArgument(Expr& expr) {
    if (expr.type == ValueType::Number || expr.type == ValueType::Date)
        expr.convertTo = ValueType::Text;
}

// A number compared with text converts the text; a date compared with text converts the
// text; a parameter whose type only the binding knows counts as text.
void unifyComparison(Expr& left, Expr& right) {
    // Only one side is marked. A number or date against text or an unknown converts the other side
    // to its type, so NUMBER_COL = '5' marks '5' as a number. Two texts or two numbers are left
    // alone.
    if ((left.type == ValueType::Number || left.type == ValueType::Date) &&
        isTextOrUnknown(right.type))
        convertImplicitly(right, left.type);
    else if ((right.type == ValueType::Number || right.type == ValueType::Date) &&
             isTextOrUnknown(left.type))
        convertImplicitly(left, right.type);
}

void typeArithmetic(Expr& expr) {
    for (const ExprPtr& operand : expr.operands) {
        // One date operand anywhere in a chain such as a + b - d rejects the whole node.
        if (operand->type == ValueType::Date)
            throwAt(QStringLiteral("unsupported construct \"date arithmetic\""), expr.position);
        // Unary minus and plus come here too, with their single operand.
        convertImplicitly(*operand, ValueType::Number);
    }
    expr.type = ValueType::Number;
}

// DECODE compares its expression and every search value as the type of the first search
// value, and returns every result as the type of the first result (text when that is NULL).
void typeDecode(Expr& expr) {
    auto& operands = expr.operands;
    const int count = int(operands.size());
    // The operands run [expr, search, result, search, result, ..., default?]. When the first
    // search value is NULL or unknown, the expression's own type is used if it is known.
    ValueType searchType = operands[1]->type;
    if (!isKnown(searchType))
        searchType = isKnown(operands[0]->type) ? operands[0]->type : ValueType::Unknown;
    convertImplicitly(*operands[0], searchType);
    // DECODE(x, 1, 'a', 2, 'b', 'c') has 6 operands: searches at 1 and 3, results at 2 and 4, and
    // the even count puts a default at 5.
    for (int i = 1; i + 1 < count; i += 2)
        convertImplicitly(*operands[i], searchType);
    const ValueType resultType =
        operands[2]->type == ValueType::Null ? ValueType::Text : operands[2]->type;
    for (int i = 2; i < count; i += 2)
        convertImplicitly(*operands[i], resultType);
    if (count % 2 == 0)
        convertImplicitly(*operands.back(), resultType);
    expr.type = resultType;
}

void typeFunction(Expr& expr) {
    auto& operands = expr.operands;
    const QString& name = expr.text;
    if (name == u"DECODE") {
        typeDecode(expr);
    } else if (name == u"NVL") {
        // NVL(NULL, y) takes y's type. An unknown first argument leaves the result unknown and
        // marks nothing.
        const ValueType first = operands[0]->type;
        if (isKnown(first)) {
            convertImplicitly(*operands[1], first);
            expr.type = first;
        } else {
            expr.type = first == ValueType::Null ? operands[1]->type : ValueType::Unknown;
        }
    } else if (name == u"TO_CHAR") {
        expr.type = ValueType::Text;
    } else if (name == u"TO_DATE") {
        expr.type = ValueType::Date;
    } else if (name == u"TO_NUMBER" || name == u"COUNT") {
        expr.type = ValueType::Number;
    } else if (name == u"SUM") {
        convertImplicitly(*operands[0], ValueType::Number);
        expr.type = ValueType::Number;
    } else { // TRIM, SUBSTR, UPPER, LOWER
        convertToTextArgument(*operands[0]);
        expr.type = ValueType::Text;
    }
}

void typeCase(Expr& expr) {
    auto& operands = expr.operands;
    // With an operand and an ELSE, six operands give the operand at 0, whens at 1 and 3, results
    // at 2 and 4, and the ELSE last. Without an operand, the whens start at 0.
    const std::size_t firstWhen = expr.caseHasOperand ? 1 : 0;
    const std::size_t whenEnd = operands.size() - (expr.caseHasElse ? 1 : 0);
    if (expr.caseHasOperand) {
        for (std::size_t i = firstWhen; i < whenEnd; i += 2)
            unifyComparison(*operands[0], *operands[i]);
    }
    // The first result that is not NULL gives the type.
    expr.type = ValueType::Null;
    // Results are only read, never marked. A CASE whose results are all NULL stays Null.
    auto consider = [&expr](const Expr& result) {
        if (expr.type == ValueType::Null)
            expr.type = result.type;
    };
    for (std::size_t i = firstWhen + 1; i < whenEnd; i += 2)
        consider(*operands[i]);
    if (expr.caseHasElse)
        consider(*operands.back());
}

// A chain of AND, OR, || or arithmetic has all its operands in one node; a comparison has two.
void typeBinary(Expr& expr) {
    const QString& op = expr.text;
    if (op == u"AND" || op == u"OR") {
        expr.type = ValueType::Unknown;
    } else if (op == u"||") {
        for (const ExprPtr& operand : expr.operands)
            convertToTextArgument(*operand);
        expr.type = ValueType::Text;
    } else if (op == u"+" || op == u"-" || op == u"*" || op == u"/") {
        typeArithmetic(expr);
    } else {
        // A comparison has exactly two operands; its truth value has no value type.
        unifyComparison(*expr.operands[0], *expr.operands[1]);
        expr.type = ValueType::Unknown;
    }
}

void typeIn(Expr& expr) {
    Expr& value = *expr.operands[0];
    for (std::size_t i = 1; i < expr.operands.size(); ++i)
        unifyComparison(value, *expr.operands[i]);
    if (expr.subquery) {
        // Each UNION ALL block's first select item is compared with the tested value. A star item
        // has no expression to unify.
        for (QueryBlock& block : expr.subquery->blocks) {
            if (!block.items.front().isStar())
                unifyComparison(value, *block.items.front().expr);
        }
    }
    expr.type = ValueType::Unknown;
}

} // namespace

void convertImplicitly(Expr& expr, ValueType target) {
    // NULL converts to anything, so it is never marked. Between Number and Date nothing is marked
    // in either direction.
    if (expr.type == target || expr.type == ValueType::Null)
        return;
    switch (target) {
    case ValueType::Number:
    case ValueType::Date:
        if (isTextOrUnknown(expr.type))
            expr.convertTo = target;
        break;
    case ValueType::Text:
        // Unknown operands are marked too, so a parameter whose type only the binding knows is
        // converted when the statement runs.
        if (expr.type == ValueType::Number || expr.type == ValueType::Date ||
            expr.type == ValueType::Unknown)
            expr.convertTo = target;
        break;
    case ValueType::Unknown:
    case ValueType::Null:
    case ValueType::Blob:
        break;
    }
}

void typeExpression(Expr& expr) {
    switch (expr.kind) {
    case Expr::Kind::Number:
        expr.type = ValueType::Number;
        break;
    case Expr::Kind::String:
        // Oracle's empty text is NULL.
        expr.type = expr.text.isEmpty() ? ValueType::Null : ValueType::Text;
        break;
    case Expr::Kind::Null:
        expr.type = ValueType::Null;
        break;
    case Expr::Kind::SysDate:
        expr.type = ValueType::Date;
        break;
    case Expr::Kind::User:
        expr.type = ValueType::Text;
        break;
    case Expr::Kind::Parameter:
    // These keep whatever type they already carry.
    case Expr::Kind::Name:
    case Expr::Kind::Routine:
    case Expr::Kind::IsNull:
        break;
    case Expr::Kind::Function:
        typeFunction(expr);
        break;
    case Expr::Kind::Unary:
        if (expr.text == u"NOT")
            expr.type = ValueType::Unknown;
        else
            typeArithmetic(expr);
        break;
    case Expr::Kind::Binary:
        typeBinary(expr);
        break;
    case Expr::Kind::Case:
        typeCase(expr);
        break;
    case Expr::Kind::In:
        typeIn(expr);
        break;
    // Each bound is unified with the value on its own, and the node's type is left as it was.
    case Expr::Kind::Between:
        unifyComparison(*expr.operands[0], *expr.operands[1]);
        unifyComparison(*expr.operands[0], *expr.operands[2]);
        break;
    case Expr::Kind::Like:
        convertToTextArgument(*expr.operands[0]);
        convertToTextArgument(*expr.operands[1]);
        break;
    }
}

} // namespace dbaccess::sqlite

#pragma once

#include "SourcePosition.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dbaccess::sqlite {

struct Query;
struct QueryBlock;

// What Oracle knows of a value's type when it decides on an implicit conversion. Null is
// the NULL literal (and ''), which converts to anything.
enum class ValueType { Unknown, Null, Number, Text, Date, Blob };

struct Expr {
    enum class Kind {
        Number,    // text: as written
        String,    // text: the value
        Null,      // NULL
        Parameter, // text: name in upper case; parameter: its number from 1
        Name,      // name: dotted parts; a column or, once resolved, a routine without ()
        Routine,   // name: dotted parts; operands: arguments
        Function,  // text: built-in function in upper case; operands: arguments
        SysDate,
        User,
        Unary,   // text: "-", "+" or "NOT"; operands: [x]
        Binary,  // text: operator in upper case ("AND", "||", "<>", ...); operands: [a, b],
                 // or for a chain of AND, OR, ||, +, -, * or / all of its operands in order
        Case,    // operands: [operand] when, then, ..., [else]
        In,      // operands: x, list...; or x and `subquery`
        Between, // operands: x, low, high
        Like,    // operands: x, pattern
        IsNull   // operands: x
    };

    Kind kind = Kind::Null;
    SourcePosition position;
    QString text;
    QStringList name; // unquoted parts in upper case, quoted parts as written
    int parameter = 0;
    bool negated = false;        // NOT IN, NOT BETWEEN, NOT LIKE, IS NOT NULL
    bool outerJoinMark = false;  // column followed by (+)
    bool starArgument = false;   // COUNT(*)
    bool caseHasOperand = false; // CASE x WHEN ...
    bool caseHasElse = false;
    std::vector<std::unique_ptr<Expr>> operands;
    std::unique_ptr<Query> subquery;

    // Filled by the resolver.
    ValueType type = ValueType::Unknown;
    ValueType convertTo = ValueType::Unknown; // Unknown: printed as is
    const QueryBlock* block = nullptr;        // Name: the query block of its table
    int table = -1;                           // Name: index in that block's FROM list
    QString column;                           // Name: the column within that table

    // The type of the value as its parent sees it, after any implicit conversion.
    ValueType effectiveType() const { return convertTo == ValueType::Unknown ? type : convertTo; }
};

using ExprPtr = std::unique_ptr<Expr>;

struct SelectItem {
    ExprPtr expr;                      // null for * and T.*
    QStringList starTable;             // T of T.*; empty for a plain *
    QString alias;                     // as written after the expression, normalised; may be empty
    QString expressionText;            // the expression's text in upper case without blanks
    const QueryBlock* block = nullptr; // T.*: set by the resolver
    int table = -1;
    SourcePosition position;

    bool isStar() const { return !expr; }
    // The name Oracle gives the result column: the alias, a column's own name, or the text.
    QString resultName() const {
        if (!alias.isEmpty())
            return alias;
        if (expr && expr->kind == Expr::Kind::Name)
            return expr->name.last();
        return expressionText;
    }
};

struct TableRef {
    QStringList name;               // parts of SCHEMA.NAME; empty for a derived table
    std::unique_ptr<Query> derived; // (SELECT ...)
    QString alias;

    QString fullName() const { return name.join(u'.'); }
    bool isDual() const { return !derived && (fullName() == u"DUAL" || fullName() == u"SYS.DUAL"); }
    // The name its columns are qualified with in the printed statement.
    QString exposedName() const { return alias.isEmpty() ? fullName() : alias; }
};

struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
};

// Query blocks joined by UNION ALL, with the ordering of the whole.
struct Query {
    std::vector<QueryBlock> blocks;
    std::vector<OrderItem> orderBy;
};

struct Statement {
    enum class Kind { Select, Block, SetRole };
    Kind kind = Kind::Select;
    std::unique_ptr<Query> query; // Select
    std::vector<ExprPtr> calls;   // Block: one Name or Routine per procedure call
    QString role;                 // SetRole
    QString rolePassword;         // SetRole
    QStringList parameterNames;   // upper case, in order of first appearance
};

} // namespace dbaccess::sqlite

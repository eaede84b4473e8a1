#pragma once

#include "OracleAst.h"

#include <QString>

namespace dbaccess::sqlite {

// The longest statement the parser reads, in characters, and how deeply it may nest: each
// pair of parentheses, function call, CASE, subquery, unary operator and change of operator
// inside a chain is one level. Every later pass recurses once per level, so hostile or
// generated text is refused here, with DbError, before it could exhaust the stack.
inline constexpr int MaxStatementLength = 200000;
inline constexpr int MaxNestingDepth = 64;

// Parses one statement of the Oracle subset the module sends: a select (with UNION ALL,
// derived tables, (+) marks), an anonymous block of procedure calls, or SET ROLE. Anything
// else throws DbError naming the construct and its line and column; a SET ROLE error never
// repeats any of the statement's text. A chain of one operator (AND, OR, ||, +, -, *, /) is
// one Binary node with all its operands, read from left to right.
Statement parseOracleStatement(const QString& sql);

} // namespace dbaccess::sqlite

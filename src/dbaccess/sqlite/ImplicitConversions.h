#pragma once

#include "OracleAst.h"

namespace dbaccess::sqlite {

// Oracle converts operands silently where SQLite would compare or compute unlike values
// differently; these mark the operand (Expr::convertTo) so the printer wraps it in the
// runtime's strict conversion.

// Marks `expr` for conversion to `target` when Oracle would convert it.
void convertImplicitly(Expr& expr, ValueType target);

// Sets the type of an operator, predicate or built-in function node from its operands,
// which must already be typed, and marks the operands Oracle would convert.
void typeExpression(Expr& expr);

} // namespace dbaccess::sqlite

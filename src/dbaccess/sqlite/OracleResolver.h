#pragma once

#include "Catalog.h"
#include "OracleAst.h"

namespace dbaccess::sqlite {

// Binds every column of a parsed statement to the table of its FROM list (or of an
// enclosing query), tells dotted routine calls without parentheses from columns, types
// every expression from the catalog and marks Oracle's implicit conversions. Throws
// DbError for (+) marks that Oracle would refuse outside the WHERE clause.
void resolveStatement(Statement& statement, const Catalog& catalog);

} // namespace dbaccess::sqlite

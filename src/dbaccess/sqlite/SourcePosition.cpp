/*
 * Formats a message with its line and column and throws it as DbError; the resolver and outer-join
 * planner report through it.
 */
#include "SourcePosition.h"

#include "dbaccess/DbError.h"

namespace dbaccess::sqlite {

void throwAt(const QString& what, SourcePosition position) {
    throw DbError(QStringLiteral("%1 at line %2, column %3")
                      .arg(what)
                      .arg(position.line)
                      .arg(position.column));
}

} // namespace dbaccess::sqlite

#include "SqliteError.h"

#include "dbaccess/DbError.h"
#include "dbaccess/Driver.h"

#include <sqlite3.h>

namespace dbaccess::sqlite {

void throwSqliteError(sqlite3* db) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (message.startsWith(QLatin1String("ORA-")))
        throw DbError(message);
    // A table the session has no grant for is, to the user, a table that does not exist.
    if (sqlite3_errcode(db) == SQLITE_AUTH)
        throw DbError(QStringLiteral("ORA-00942: a tabela ou visão não existe (%1)").arg(message));
    if (sqlite3_errcode(db) == SQLITE_INTERRUPT)
        throw DbError(interruptedMessage());
    throw DbError(QStringLiteral("Embedded database error: %1").arg(message));
}

} // namespace dbaccess::sqlite

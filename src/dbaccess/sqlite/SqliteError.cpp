#include "SqliteError.h"

#include "dbaccess/DbError.h"

#include <sqlite3.h>

namespace dbaccess::sqlite {

void throwSqliteError(sqlite3* db) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (message.startsWith(QLatin1String("ORA-")))
        throw DbError(message);
    throw DbError(QStringLiteral("Embedded database error: %1").arg(message));
}

} // namespace dbaccess::sqlite

#include "SqliteError.h"

#include "LockWait.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Driver.h"

#include <sqlite3.h>

namespace dbaccess::sqlite {

namespace {

// The failures that come from the file rather than from the statement.
bool isFileFailure(int primaryCode) {
    switch (primaryCode) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

} // namespace

QString sqliteFailureReason(sqlite3* db) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("o arquivo está bloqueado por outro programa que grava nele "
                              "(esperou %1 segundos); tente de novo quando ele terminar")
            .arg(lockWaitMs / 1000);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("o arquivo está danificado (%1)").arg(message);
    case SQLITE_IOERR:
        return QStringLiteral("erro de leitura ou gravação no arquivo (%1)").arg(message);
    case SQLITE_FULL:
        return QStringLiteral("o disco do arquivo está cheio");
    case SQLITE_CANTOPEN:
        return QStringLiteral("o arquivo não pôde ser aberto (%1)").arg(message);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return QStringLiteral("sem permissão para usar o arquivo (%1)").arg(message);
    default:
        return message;
    }
}

QString missingTableMessage(const QString& detail) {
    return QStringLiteral("ORA-00942: a tabela ou visão não existe (%1)").arg(detail);
}

void throwSqliteError(sqlite3* db) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (message.startsWith(QLatin1String("ORA-")))
        throw DbError(message);
    const int primaryCode = sqlite3_errcode(db) & 0xff;
    // A table the session has no grant for is, to the user, a table that does not exist; so
    // is one SQLite does not find when it prepares the statement, also one dropped since the
    // statement was translated.
    if (primaryCode == SQLITE_AUTH || message.startsWith(QLatin1String("no such table:")))
        throw DbError(missingTableMessage(message));
    if (primaryCode == SQLITE_INTERRUPT)
        throw DbError(interruptedMessage());
    if (isFileFailure(primaryCode))
        throw DbError(
            QStringLiteral("Não foi possível usar o banco de dados \"%1\": %2")
                .arg(QString::fromUtf8(sqlite3_db_filename(db, "main")), sqliteFailureReason(db)));
    throw DbError(QStringLiteral("Erro no banco de dados embutido: %1").arg(message));
}

} // namespace dbaccess::sqlite

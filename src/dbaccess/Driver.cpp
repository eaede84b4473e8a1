/*
 * Reads connection parameters and picks the driver session for a database name. It picks the
 * embedded driver for a "sqlite:" prefix or an existing file, and ODBC for an "odbc:" prefix or
 * any name that does not look like a path. A path-like name that matches no file becomes a DbError
 * saying what stands there instead.
 */
#include "Driver.h"

#include "DbError.h"
#include "FileKind.h"
#include "odbc/OdbcSession.h"

#include <QFileInfo>

namespace dbaccess {

namespace sqlite {
std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings);
}

QString ConnectSettings::param(const QString& name) const {
    for (const QString& line : params) {
        // A line without '=' counts as a key with an empty value. The first matching line wins:
        // with "Role=x" and "role=y", asking for "ROLE" gives "x".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return QString();
}

QString interruptedMessage() {
    return QStringLiteral("A consulta foi interrompida a pedido do usuário.");
}

std::unique_ptr<DriverSession> openDriverSession(const ConnectSettings& settings) {
    const QString& name = settings.database;
    // The file test comes before the "odbc:" prefix test, so an existing file opens with the
    // embedded driver whatever its name.
    if (name.startsWith(QLatin1String("sqlite:")) || QFileInfo(name).isFile())
        return sqlite::openSession(settings);
    if (name.startsWith(QLatin1String("odbc:")))
        return odbc::openSession(settings);
    if (name.isEmpty())
        throw DbError(
            QStringLiteral("Banco de dados não encontrado: a conexão não informa nenhum"));
    // A name that can only be a file path is never sent to the Oracle client.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) {
        // A path-like name here failed isFile(). This tells a folder, device, pipe or socket apart
        // from a path that does not exist at all.
        if (const std::optional<QString> kind = notARegularFile(name))
            throw DbError(QStringLiteral("O banco de dados '%1' %2").arg(name, *kind));
        throw DbError(QStringLiteral("Arquivo do banco de dados não encontrado: '%1'").arg(name));
    }
    // Any other name without a slash, a backslash or a ".db" ending goes to the ODBC session.
    return odbc::openSession(settings);
}

} // namespace dbaccess

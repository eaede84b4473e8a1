/*
 * Builds the Portuguese error text of a failed ODBC call from its diagnostic records, choosing
 * between a connection-lost message and the drivers' own texts.
 */
#include "OdbcDiagnostics.h"

#include <QStringList>
#include <algorithm>

namespace dbaccess::odbc {

QString odbcFailureMessage(const char* action, const QVector<OdbcDiagnostic>& diagnostics) {
    const QString doing = QString::fromUtf8(action);
    // With no records, only the action is named, as in "Falha ODBC ao ler linha".
    if (diagnostics.isEmpty())
        return QStringLiteral("Falha ODBC ao %1").arg(doing);
    QStringList texts;
    for (const OdbcDiagnostic& diagnostic : diagnostics)
        texts << diagnostic.text;
    // One record in SQLSTATE class 08 ("08S01") is enough to report a lost connection, whatever
    // the other records say.
    const bool connectionLost =
        std::any_of(diagnostics.begin(), diagnostics.end(), [](const OdbcDiagnostic& d) {
            return d.state.startsWith(QLatin1String("08"));
        });
    if (connectionLost)
        return QStringLiteral("A conexão com o banco de dados foi perdida ao %1; ela precisa ser "
                              "aberta de novo (%2)")
            .arg(doing, texts.join(QStringLiteral("; ")));
    // Otherwise each driver text stands on its own line.
    return texts.join(QLatin1Char('\n'));
}

} // namespace dbaccess::odbc

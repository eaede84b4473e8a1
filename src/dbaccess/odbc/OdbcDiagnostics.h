#pragma once

#include <QString>
#include <QVector>

namespace dbaccess::odbc {

// One diagnostic record of an ODBC handle: its SQLSTATE ("08S01") and the driver's text.
struct OdbcDiagnostic {
    QString state;
    QString text;
};

// The message of a failed ODBC call made to `action` ("ler linha"): a connection the server or
// the network dropped (SQLSTATE class 08) says so and that it must be opened again; any other
// failure gives the driver's texts, which carry the server's own ("ORA-00942: ...").
QString odbcFailureMessage(const char* action, const QVector<OdbcDiagnostic>& diagnostics);

} // namespace dbaccess::odbc

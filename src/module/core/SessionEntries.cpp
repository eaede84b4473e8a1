/*
 * Passes the host's two session requests to the session module's main connection. The parameter
 * text fills the connection and opens it, and the company is set by calling a server routine.
 */
#include "SessionEntries.h"

#include "SessionModule.h"
#include "data/ConnectionParams.h"
#include "data/U_Global_Library.h"
#include "dbaccess/Query.h"

namespace boundary {

void connectSession(const QString& parameterText) {
    dbaccess::Connection& connection = sessionModule().DBXConnection;
    data::applyConnectionText(connection, parameterText);
    connection.open();
}

void setSessionCompany(double codigo_empresa) {
    dbaccess::Query query(sessionModule().DBXConnection);
    query.setText(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    query.execute();
}

} // namespace boundary

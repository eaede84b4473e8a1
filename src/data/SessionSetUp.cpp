/*
 * Prepares a newly opened session by running three statements on it: a role statement, a
 * language-settings call and a company call. The role statement is built from the connection's
 * role-password parameter and is refused before it is sent when that value is empty or could alter
 * the statement. The company is parsed from a connection parameter in the current locale. Each
 * step throws on failure, so a later step runs only after the earlier ones have succeeded.
 */
#include "SessionSetUp.h"

#include "ConnectionParams.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <QLocale>
#include <algorithm>

namespace data {
namespace {

// A blank, quote, semicolon or line end would end the identifier or the statement early.
bool couldChangeStatement(QChar c) {
    // Other_Control catches characters such as NUL or escape that isSpace lets through.
    return c == u'"' || c == u';' || c.isSpace() || c.category() == QChar::Other_Control;
}

} // namespace

QString setRoleStatement(const QString& rolePassword) {
    if (rolePassword.isEmpty())
        throw dbaccess::DbError(
            QStringLiteral("A senha da função ZELTA_USER não foi informada (parâmetro \"%1\").")
                .arg(RolePasswordKey));
    // The rejection message names only the parameter, never the password.
    if (std::any_of(rolePassword.begin(), rolePassword.end(), couldChangeStatement))
        throw dbaccess::DbError(
            QStringLiteral("A senha da função ZELTA_USER (parâmetro \"%1\") contém caracteres "
                           "não permitidos: aspas, espaços, ponto e vírgula ou quebras de linha.")
                .arg(RolePasswordKey));
    return QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY \"%1\"").arg(rolePassword);
}

double defaultCompany(const QString& value) {
    QLocale locale;
    // Group separators are refused, so where '.' groups thousands, "1.234" fails and yields 0
    // rather than 1234.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double company = locale.toDouble(value, &ok);
    return ok ? company : 0;
}

void setSessionCompany(dbaccess::Connection& connection, double company) {
    dbaccess::Query query(connection);
    query.setText(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(company);
    query.execute();
}

void setUpSession(dbaccess::Connection& connection) {
    dbaccess::Query query(connection);

    // The password is read from the connection's own parameters, so a reopened session enables the
    // role again on its own.
    query.setText(setRoleStatement(connection.param(RolePasswordKey)));
    query.execute();

    query.setText(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
    query.execute();

    // A separate query is run because setSessionCompany binds its parameter on its own statement.
    setSessionCompany(connection, defaultCompany(connection.param(DefaultCompanyKey)));
}

} // namespace data

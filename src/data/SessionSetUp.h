#pragma once

#include <QString>

namespace dbaccess {
class Connection;
}

namespace data {

// Prepares a session that has just connected, in this order: enables the application role
// ZELTA_USER with the connection's "ROLE PASSWORD", sets the session's language parameters,
// and makes the connection's "DEFAULT COMPANY" the session company (0 when empty or not a
// number in the user's locale). Stops at the first failure, which propagates as DbError.
void setUpSession(dbaccess::Connection& connection);

// "SET ROLE ZELTA_USER IDENTIFIED BY" with the password as a quoted identifier. A password
// that could change what the statement does is refused with a DbError that does not show it.
QString setRoleStatement(const QString& rolePassword);

// Makes `company` the company of the open session, as the ERP's package keeps it.
void setSessionCompany(dbaccess::Connection& connection, double company);

// The company number of a "DEFAULT COMPANY" value, 0 when it is empty or not a number.
double defaultCompany(const QString& value);

} // namespace data

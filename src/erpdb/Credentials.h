#pragma once

#include <QString>

struct sqlite3;

namespace erpdb {

// Logins, role passwords and company permissions of an ERP database, written by the tools
// that fill the file. User and role names are kept in upper case, as Oracle does, so they
// match without regard to case. Passwords are stored only as salted hashes.

// Creates the login or replaces its password.
void setLogin(sqlite3* db, const QString& user, const QString& password);
// Creates the role or replaces its password.
void setRolePassword(sqlite3* db, const QString& role, const QString& password);
// Lets the user see the company (ZELTA.PERMISSAO_EMPRESA answers 1 for it).
void grantCompany(sqlite3* db, const QString& user, double company);

// Checks made when a session logs on and when it enables a role.
bool loginMatches(sqlite3* db, const QString& user, const QString& password);
enum class RoleCheck { Unknown, WrongPassword, Granted };
RoleCheck checkRolePassword(sqlite3* db, const QString& role, const QString& password);

} // namespace erpdb

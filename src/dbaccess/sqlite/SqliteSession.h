#pragma once

#include "dbaccess/Driver.h"

#include <QStringList>
#include <memory>

namespace dbaccess::sqlite {

// Opens a session on an embedded database file ("PATH" or "sqlite:PATH"): checks the file,
// registers Oracle's runtime functions and lets the installed extension check the login
// and add its server routines. Statements are Oracle text, translated for SQLite.
// Throws DbError.
std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings);

// SQLite's plan for an Oracle select on an embedded session, one line per step
// ("SEARCH R USING INDEX ..."), so that the plan of the report query can be kept under test.
// Throws DbError when the session is not an embedded one.
QStringList queryPlan(DriverSession& session, const QString& oracleSql, const Params& params);

} // namespace dbaccess::sqlite

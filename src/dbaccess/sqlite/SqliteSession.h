#pragma once

#include "dbaccess/Driver.h"

#include <memory>

namespace dbaccess::sqlite {

// Opens a session on an embedded database file ("PATH" or "sqlite:PATH"): checks the file,
// registers Oracle's runtime functions and lets the installed extension check the login
// and add its server routines. Statements are Oracle text, translated for SQLite.
// Throws DbError.
std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings);

} // namespace dbaccess::sqlite

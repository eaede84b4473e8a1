#pragma once

#include "dbaccess/Driver.h"

#include <memory>

namespace dbaccess::odbc {

// Oracle through unixODBC. The database name is an ODBC data source name, or
// "odbc:CONNECTION STRING" for a driver named directly. Statements go unchanged; named
// parameters become positional markers bound at every occurrence.
std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings);

} // namespace dbaccess::odbc

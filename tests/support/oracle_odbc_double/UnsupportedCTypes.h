#pragma once

#include <sql.h>

namespace oracledouble {

// Oracle's driver takes no 64-bit integer C type (SQL_C_SBIGINT, SQL_C_UBIGINT), neither for a
// parameter nor as the target of SQLGetData or SQLBindCol: its Linux reference lists them as
// not supported, and the 19c and 23 drivers answer them with HY004, "Invalid SQL data type
// <-25>". Throws that DriverFailure for them; any other type passes.
void refuseUnsupportedCType(SQLSMALLINT cType);

} // namespace oracledouble

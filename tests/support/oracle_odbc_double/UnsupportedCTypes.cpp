/*
 * Refuses the two 64-bit integer C types with HY004, putting the type number in the message. Any
 * other type returns without effect.
 */
#include "UnsupportedCTypes.h"

#include "Diagnostics.h"

#include <sqlext.h>

namespace oracledouble {

void refuseUnsupportedCType(SQLSMALLINT cType) {
    if (cType == SQL_C_SBIGINT || cType == SQL_C_UBIGINT)
        throw DriverFailure(
            driverError("HY004", QStringLiteral("Invalid SQL data type <%1>.").arg(cType)));
}

} // namespace oracledouble

#pragma once

#include "DriverHandles.h"
#include "dbaccess/DbError.h"

#include <sql.h>

namespace oracledouble {

// Runs the work of one ODBC call on its handle: clears the handle's diagnostics first and
// turns every failure into a diagnostic record and SQL_ERROR, so that no exception crosses
// into the driver manager.
template <typename H, typename Work> SQLRETURN onHandle(SQLHANDLE handle, Work&& work) {
    if (!handle)
        return SQL_INVALID_HANDLE;
    H& target = static_cast<H&>(*static_cast<Handle*>(handle));
    target.diagnostics.clear();
    try {
        return work(target);
    } catch (const DriverFailure& failure) {
        target.diagnostics.add(failure.record());
    } catch (const dbaccess::DbError& error) {
        target.diagnostics.add(oracleError(error.message()));
    } catch (const std::exception& error) {
        target.diagnostics.add(driverError("HY000", QString::fromLocal8Bit(error.what())));
    }
    return SQL_ERROR;
}

// The handle as the driver manager keeps it.
inline SQLHANDLE asOdbcHandle(Handle* handle) {
    return static_cast<SQLHANDLE>(handle);
}

} // namespace oracledouble

#pragma once

#include "OdbcDiagnostics.h"

#include <sql.h>
#include <sqlext.h>

#include <QString>

namespace dbaccess::odbc {

// Owns one ODBC handle and frees it on every path.
class OdbcHandle {
public:
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }

    // Throws DbError with the driver's diagnostics when `result` is an error.
    void check(SQLRETURN result, const char* action) const;
    QVector<OdbcDiagnostic> diagnostics() const;

private:
    SQLSMALLINT m_type;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

} // namespace dbaccess::odbc

/*
 * Wraps one ODBC handle, allocating it in the constructor and freeing it in the destructor; a
 * connection handle is disconnected before it is freed. check turns a failed return code into a
 * DbError, whose text odbcFailureMessage builds from the records that diagnostics reads off the
 * same handle.
 */
#include "OdbcHandle.h"

#include "dbaccess/DbError.h"

namespace dbaccess::odbc {

// A failed allocation throws before construction ends, so the destructor never runs for that
// handle.
OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &m_handle)))
        throw DbError(QStringLiteral("Não foi possível criar o handle ODBC"));
}

OdbcHandle::~OdbcHandle() {
    if (m_type == SQL_HANDLE_DBC)
        SQLDisconnect(m_handle);
    SQLFreeHandle(m_type, m_handle);
}

QVector<OdbcDiagnostic> OdbcHandle::diagnostics() const {
    QVector<OdbcDiagnostic> records;
    // Records are numbered from 1, and the loop stops at the first one SQLGetDiagRecW cannot
    // return.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLWCHAR text[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(m_type, m_handle, record, state, &native, text,
                                          SQLSMALLINT(std::size(text)), &length)))
            break;
        // A text longer than the buffer is cut, while length still gives its full size, so the
        // count is capped at 1023 characters.
        records.append({QString::fromUtf16(reinterpret_cast<const char16_t*>(state), 5),
                        QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                                           qMin<qsizetype>(length, std::size(text) - 1))});
    }
    return records;
}

void OdbcHandle::check(SQLRETURN result, const char* action) const {
    // SQL_NO_DATA passes as success, so reading past the last row or piece never throws.
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        return;
    throw DbError(odbcFailureMessage(action, diagnostics()));
}

} // namespace dbaccess::odbc

// The ODBC calls that read a handle's diagnostics, which the driver manager makes after a
// failed call to copy the driver's messages to the application.

#include "EntryGuard.h"
#include "WideText.h"

#include <cstring>
#include <sqlext.h>
#include <sqlucode.h>

using namespace oracledouble;

namespace {

const Diagnostics& diagnosticsOf(SQLHANDLE handle) {
    return static_cast<Handle*>(handle)->diagnostics;
}

SQLRETURN putDiagText(const QString& text, SQLPOINTER target, SQLSMALLINT bytes,
                      SQLSMALLINT* length) {
    if (length)
        *length = SQLSMALLINT(text.size() * qsizetype(sizeof(SQLWCHAR)));
    return putWideText(text, static_cast<SQLWCHAR*>(target), bytes / SQLSMALLINT(sizeof(SQLWCHAR)))
               ? SQL_SUCCESS_WITH_INFO
               : SQL_SUCCESS;
}

template <typename T> SQLRETURN putDiagNumber(T value, SQLPOINTER target) {
    std::memcpy(target, &value, sizeof value);
    return SQL_SUCCESS;
}

} // namespace

extern "C" {

// Reading diagnostics leaves them in place, so no guard clears them.
SQLRETURN SQL_API SQLGetDiagRecW(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT number, SQLWCHAR* state,
                                 SQLINTEGER* native, SQLWCHAR* text, SQLSMALLINT capacity,
                                 SQLSMALLINT* length) {
    if (!handle)
        return SQL_INVALID_HANDLE;
    const DiagRecord* record = diagnosticsOf(handle).record(number);
    if (!record)
        return SQL_NO_DATA;
    putWideText(record->sqlState, state, 6);
    if (native)
        *native = record->nativeError;
    if (length)
        *length = SQLSMALLINT(record->message.size());
    return putWideText(record->message, text, capacity) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

// unixODBC reads a driver's diagnostics only from a driver that has this call too.
SQLRETURN SQL_API SQLGetDiagFieldW(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT number,
                                   SQLSMALLINT field, SQLPOINTER target, SQLSMALLINT bytes,
                                   SQLSMALLINT* length) {
    if (!handle)
        return SQL_INVALID_HANDLE;
    const Diagnostics& diagnostics = diagnosticsOf(handle);
    if (field == SQL_DIAG_NUMBER)
        return putDiagNumber<SQLINTEGER>(diagnostics.count(), target);
    const DiagRecord* record = diagnostics.record(number);
    if (!record)
        return SQL_NO_DATA;
    switch (field) {
    case SQL_DIAG_SQLSTATE:
        return putDiagText(record->sqlState, target, bytes, length);
    case SQL_DIAG_MESSAGE_TEXT:
        return putDiagText(record->message, target, bytes, length);
    case SQL_DIAG_NATIVE:
        return putDiagNumber<SQLINTEGER>(record->nativeError, target);
    }
    return SQL_ERROR;
}

} // extern "C"

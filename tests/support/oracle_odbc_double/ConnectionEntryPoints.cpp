// The ODBC calls on environments and connections that the module and unixODBC's driver
// manager make.

#include "EntryGuard.h"
#include "WideText.h"

#include <sqlext.h>
#include <sqlucode.h>

using namespace oracledouble;

extern "C" {

// Only the three handle types below are allocated; any other type gives SQL_ERROR.
SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output) {
    if (!output)
        return SQL_ERROR;
    switch (type) {
    case SQL_HANDLE_ENV:
        *output = asOdbcHandle(new Environment);
        return SQL_SUCCESS;
    case SQL_HANDLE_DBC:
        // A non-null input is all that is checked before a Connection is made.
        if (!input)
            return SQL_INVALID_HANDLE;
        *output = asOdbcHandle(new Connection);
        return SQL_SUCCESS;
    case SQL_HANDLE_STMT:
        return onHandle<Connection>(input, [&](Connection& connection) {
            // session() throws on a connection that is not open, so no Statement exists before
            // connect succeeds.
            connection.session();
            *output = asOdbcHandle(new Statement(connection));
            return SQL_SUCCESS;
        });
    }
    return SQL_ERROR;
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT, SQLHANDLE handle) {
    if (!handle)
        return SQL_INVALID_HANDLE;
    // Environments, connections and statements all derive from Handle, whose virtual destructor
    // lets this one delete free each of them.
    delete static_cast<Handle*>(handle);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV environment, SQLINTEGER attribute, SQLPOINTER value,
                                SQLINTEGER) {
    return onHandle<Environment>(environment, [&](Environment&) {
        // Only ODBC 3 behaviour is accepted; any other attribute or version fails with HYC00.
        if (attribute == SQL_ATTR_ODBC_VERSION &&
            value == reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3))
            return SQL_SUCCESS;
        throw DriverFailure(driverError("HYC00", QStringLiteral("Atributo de ambiente %1 não "
                                                                "suportado")
                                                     .arg(attribute)));
    });
}

SQLRETURN SQL_API SQLDriverConnectW(SQLHDBC dbc, SQLHWND, SQLWCHAR* in, SQLSMALLINT inLength,
                                    SQLWCHAR* out, SQLSMALLINT outCapacity, SQLSMALLINT* outLength,
                                    SQLUSMALLINT) {
    return onHandle<Connection>(dbc, [&](Connection& connection) {
        const QString text = wideText(in, inLength);
        connection.connect(text);
        // The length reported is the whole connection string, in characters, whatever the capacity
        // of `out`.
        if (outLength)
            *outLength = SQLSMALLINT(text.size());
        // The connection string comes back unchanged; a true result from putWideText is reported
        // as SQL_SUCCESS_WITH_INFO.
        return putWideText(text, out, outCapacity) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC dbc) {
    return onHandle<Connection>(dbc, [](Connection& connection) {
        // Only the session is dropped; later statement calls that need it fail with 08003.
        connection.disconnect();
        return SQL_SUCCESS;
    });
}

} // extern "C"

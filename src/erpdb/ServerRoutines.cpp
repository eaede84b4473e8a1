/*
 * Exposes the session's routines as SQL functions on a connection. Each table entry pairs a name
 * and an argument count with a routine. Registration gives each function its own heap record,
 * holding that routine and a shared pointer to the session state. The single dispatcher, call,
 * reads that record back, runs the routine and turns any thrown error into an SQL error. Routines
 * check their arguments with numberArgument and textArgument, set results with resultNumber and
 * resultText, and read or change the shared state or ask its queries object.
 */
#include "ServerRoutines.h"

#include "SessionState.h"
#include "SessionTables.h"

#include "dbaccess/DbError.h"

#include <cmath>
#include <exception>
#include <optional>
#include <sqlite3.h>

namespace erpdb {

namespace {

using Routine = void (*)(SessionState&, sqlite3_context*, sqlite3_value**);

struct RoutineDefinition {
    const char* name;
    int argumentCount;
    Routine routine;
};

// Oracle's message for an argument of the wrong kind.
[[noreturn]] void throwValueError(const char* routine) {
    throw dbaccess::DbError(
        QStringLiteral("ORA-06502: PL/SQL: erro numérico ou de valor em %1").arg(routine));
}

// A number argument: its value, 0 for NULL; text that is not a number is refused.
double numberArgument(sqlite3_value* value, const char* routine) {
    // sqlite3_value_numeric_type converts text that looks like a number, so '12' passes as 12,
    // while 'abc' or a blob is refused.
    switch (sqlite3_value_numeric_type(value)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default:
        throwValueError(routine);
    }
}

// The view points into SQLite's own buffer and lasts only as long as the argument does; a NULL
// argument gives an empty view.
QByteArrayView textArgument(sqlite3_value* value) {
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QByteArrayView(utf8, sqlite3_value_bytes(value));
}

void resultNumber(sqlite3_context* context, double value) {
    // Whole values come back as integers, so 3.0 reads as 3; 2.5 stays a double, and so does 1e16,
    // because it lies beyond the bound.
    if (value == std::trunc(value) && std::abs(value) < 9.0e15)
        sqlite3_result_int64(context, sqlite3_int64(value));
    else
        sqlite3_result_double(context, value);
}

void resultText(sqlite3_context* context, const std::optional<QByteArray>& utf8) {
    if (!utf8) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_text(context, utf8->constData(), int(utf8->size()), SQLITE_TRANSIENT);
}

void setEmpresa(SessionState& state, sqlite3_context* context, sqlite3_value** arguments) {
    state.company = numberArgument(arguments[0], "ZELTA.PKG_ZELTA.SET_EMPRESA");
    sqlite3_result_null(context);
}

void getEmpresa(SessionState& state, sqlite3_context* context, sqlite3_value**) {
    resultNumber(context, state.company);
}

void setNlsParameters(SessionState& state, sqlite3_context* context, sqlite3_value**) {
    recordLanguageParameters(state);
    sqlite3_result_null(context);
}

void permissaoEmpresa(SessionState& state, sqlite3_context* context, sqlite3_value** arguments) {
    // The argument is only checked here; the query receives the raw value.
    numberArgument(arguments[0], "ZELTA.PERMISSAO_EMPRESA");
    sqlite3_result_int(context, state.queries.companyPermitted(state.user(), arguments[0]));
}

void concatenaDestino(SessionState& state, sqlite3_context* context, sqlite3_value** arguments) {
    const char* name = "ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO";
    const QByteArrayView sides = textArgument(arguments[1]);
    // The side is checked before anything else, so a NULL side is refused because its view is
    // empty, even when the record is NULL.
    if (sides != "A" && sides != "B" && sides != "AB")
        throwValueError(name);
    numberArgument(arguments[0], name);
    numberArgument(arguments[2], name);
    // A NULL record gives NULL only after all three arguments have passed their checks.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    resultText(context, state.queries.conformingDestinations(arguments[0], sides, arguments[2]));
}

void notasPedido(SessionState& state, sqlite3_context* context, sqlite3_value** arguments) {
    numberArgument(arguments[0], "ZELTA_VEN.NOTAS_PEDIDO");
    resultText(context, state.queries.orderInvoices(arguments[0]));
}

constexpr RoutineDefinition routines[] = {
    {"ZELTA.PKG_ZELTA.SET_EMPRESA", 1, setEmpresa},
    {"ZELTA.PKG_ZELTA.GET_EMPRESA", 0, getEmpresa},
    {"ZELTA.SET_NLS_PARAMETERS", 0, setNlsParameters},
    {"ZELTA.PERMISSAO_EMPRESA", 1, permissaoEmpresa},
    {"ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO", 3, concatenaDestino},
    {"ZELTA_VEN.NOTAS_PEDIDO", 1, notasPedido},
};

// What each registered function keeps: its routine and a share of the session state.
struct FunctionData {
    Routine routine;
    std::shared_ptr<SessionState> state;
};

// Failures reach the statement as server errors, never as exceptions through SQLite.
void call(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* data = static_cast<const FunctionData*>(sqlite3_user_data(context));
    try {
        data->routine(*data->state, context, arguments);
    } catch (const dbaccess::DbError& error) {
        // A message without its own code is given ORA-20000, so "sem permissão" becomes
        // "ORA-20000: sem permissão"; a message that already starts with "ORA-" passes unchanged.
        const QString message = error.message();
        const QByteArray utf8 =
            (message.startsWith(QLatin1String("ORA-")) ? message
                                                       : QStringLiteral("ORA-20000: ") + message)
                .toUtf8();
        sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
    } catch (const std::exception& error) {
        // A length of -1 makes SQLite read the message up to its terminating zero.
        sqlite3_result_error(context, error.what(), -1);
    }
}

void destroy(void* data) {
    delete static_cast<FunctionData*>(data);
}

} // namespace

void registerServerRoutines(const std::shared_ptr<SessionState>& state) {
    for (const RoutineDefinition& definition : routines) {
        // The record is released to SQLite, which owns it from here on and frees it through
        // destroy.
        auto data = std::make_unique<FunctionData>(FunctionData{definition.routine, state});
        // SQLite calls destroy on the data also when the registration fails.
        const int rc = sqlite3_create_function_v2(state->db(), definition.name,
                                                  definition.argumentCount, SQLITE_UTF8,
                                                  data.release(), call, nullptr, nullptr, destroy);
        // A failed registration throws and stops the loop, so the routines registered before it
        // stay registered.
        if (rc != SQLITE_OK)
            throw dbaccess::DbError(QString::fromUtf8(sqlite3_errmsg(state->db())));
    }
}

} // namespace erpdb

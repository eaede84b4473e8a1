/*
 * Installs an authorizer that SQLite consults for each action while preparing a session's
 * statements. For every action it first finds the table touched. The server's own work always gets
 * through. The security tables are refused outright. The session tables can be read but not
 * changed. The ERP tables can be read only once the role is enabled.
 */
#include "SessionAccess.h"

#include "SessionState.h"
#include "SessionTables.h"

#include <cstring>
#include <sqlite3.h>
#include <strings.h>

namespace erpdb {

namespace {

bool hasPrefix(const char* name, const char* prefix) {
    return name && strncasecmp(name, prefix, strlen(prefix)) == 0;
}

bool isErpTable(const char* table) {
    return hasPrefix(table, "ZELTA");
}

bool isSecurityTable(const char* table) {
    return hasPrefix(table, "SEGURANCA.");
}

// The table an action touches, or null when it touches none.
const char* tableOf(int action, const char* first, const char* second) {
    // Index and trigger actions and table alterations name the table in their second argument;
    // their first argument holds the index, trigger or database name.
    switch (action) {
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_ANALYZE:
        return first;
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
        return second;
    default:
        return nullptr;
    }
}

int authorize(void* userData, int action, const char* first, const char* second,
              const char* /*database*/, const char* /*trigger or view*/) {
    const auto& state = *static_cast<const SessionState*>(userData);
    const char* table = tableOf(action, first, second);
    // Actions that touch no table, such as calls to the server routines, always pass.
    if (!table || state.serverAtWork)
        return SQLITE_OK;
    if (isSecurityTable(table))
        return SQLITE_DENY;
    if (action != SQLITE_READ && isSessionTable(table))
        return SQLITE_DENY;
    if (action == SQLITE_READ && isErpTable(table) && !state.roleEnabled)
        return SQLITE_DENY;
    return SQLITE_OK;
}

} // namespace

void restrictSessionAccess(SessionState& state) {
    sqlite3_set_authorizer(state.db(), authorize, &state);
}

} // namespace erpdb

#pragma once

#include <QString>

namespace erpdb {

class SessionState;

// Oracle-style views of the session's state, as temporary tables of the connection that
// only the server writes: SESSION_ROLES(ROLE) lists the enabled roles, and
// NLS_SESSION_PARAMETERS(PARAMETER, VALUE) the language parameters once they are set.
void createSessionTables(SessionState& state);
void recordEnabledRole(SessionState& state, const QString& role);
void recordLanguageParameters(SessionState& state);

// Whether the table is one of the above (the name as SQLite reports it, any case).
bool isSessionTable(const char* table);

} // namespace erpdb

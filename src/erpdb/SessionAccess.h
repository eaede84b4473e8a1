#pragma once

struct sqlite3;

namespace erpdb {

class SessionState;

// The grants of a session, enforced on every statement it prepares: the ERP's tables
// (names beginning with "ZELTA") are readable only once the application role is enabled,
// as on the plant's server where the role carries the grants; the login and role tables are
// never reachable; the session tables are written only by the server.
void restrictSessionAccess(SessionState& state);

} // namespace erpdb

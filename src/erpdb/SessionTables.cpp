/*
 * Creates and fills the connection's temporary session tables. Each writer holds a ServerWork for
 * its whole run, because the session's authorizer refuses any change to these tables otherwise.
 */
#include "SessionTables.h"

#include "SessionState.h"
#include "Statement.h"

#include <strings.h>

namespace erpdb {

namespace {

constexpr const char* rolesTable = "SESSION_ROLES";
constexpr const char* languageTable = "NLS_SESSION_PARAMETERS";

// The language parameters of the plant's Brazilian sessions.
constexpr const char* setLanguageParametersSql = R"sql(
    DELETE FROM temp.NLS_SESSION_PARAMETERS;
    INSERT INTO temp.NLS_SESSION_PARAMETERS (PARAMETER, VALUE) VALUES
        ('NLS_LANGUAGE', 'BRAZILIAN PORTUGUESE'),
        ('NLS_TERRITORY', 'BRAZIL'),
        ('NLS_DATE_FORMAT', 'DD/MM/YYYY'),
        ('NLS_NUMERIC_CHARACTERS', ',.');)sql";

} // namespace

void createSessionTables(SessionState& state) {
    const ServerWork work(state);
    execute(state.db(), R"sql(
        CREATE TEMP TABLE SESSION_ROLES (ROLE VARCHAR2(30) PRIMARY KEY);
        CREATE TEMP TABLE NLS_SESSION_PARAMETERS (PARAMETER VARCHAR2(30) PRIMARY KEY,
                                                  VALUE VARCHAR2(64));)sql");
}

void recordEnabledRole(SessionState& state, const QString& role) {
    const ServerWork work(state);
    // OR IGNORE together with the primary key means that enabling the same role twice leaves one
    // row.
    Statement insert(state.db(), "INSERT OR IGNORE INTO temp.SESSION_ROLES (ROLE) VALUES (?1)");
    insert.bind(1, role);
    insert.step();
}

void recordLanguageParameters(SessionState& state) {
    const ServerWork work(state);
    // The script deletes before it inserts, so a second call replaces the four rows instead of
    // failing on their keys.
    execute(state.db(), setLanguageParametersSql);
}

bool isSessionTable(const char* table) {
    // Only exact names match; SQLite reports the bare table name without its temp schema.
    return strcasecmp(table, rolesTable) == 0 || strcasecmp(table, languageTable) == 0;
}

} // namespace erpdb

#pragma once

#include "RoutineQueries.h"

#include <QString>
#include <utility>

struct sqlite3;

namespace erpdb {

// What the server keeps for one session (one embedded connection): the user who logged on,
// the session company, whether the application role and the language parameters are set.
// The server routines registered on the connection share it; it dies with the connection.
class SessionState {
public:
    SessionState(sqlite3* db, QString user, QString databasePath);
    ~SessionState();
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

    // The session of a connection, or null when the connection has none.
    static SessionState* of(sqlite3* db);

    sqlite3* db() const { return m_db; }
    const QString& user() const { return m_user; }

    // The session company; 0 until SET_EMPRESA runs.
    double company = 0;
    bool roleEnabled = false;
    // Set while the server itself works on the connection (checks a role, records the
    // session's state), which the session's grants do not restrict.
    bool serverAtWork = false;
    RoutineQueries queries;

private:
    sqlite3* m_db;
    QString m_user;
};

// Marks the server's own work on the connection for as long as it lives.
class ServerWork {
public:
    explicit ServerWork(SessionState& state)
        : m_state(state), m_outer(std::exchange(state.serverAtWork, true)) {}
    ~ServerWork() { m_state.serverAtWork = m_outer; }
    ServerWork(const ServerWork&) = delete;
    ServerWork& operator=(const ServerWork&) = delete;

private:
    SessionState& m_state;
    bool m_outer;
};

} // namespace erpdb

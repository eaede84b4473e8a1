/*
 * Owns one driver session, which is opened with before-connect and after-connect hooks. Connection
 * parameters are stored as "Name=Value" lines. Every statement run through the connection first
 * takes a turn from m_turns, so only one statement runs on the session at a time. close stops any
 * running statement and then waits for its own turn before dropping the session.
 */
#include "Connection.h"

#include "DbError.h"

namespace dbaccess {

Connection::~Connection() {
    close();
}

void Connection::setParam(const QString& name, const QString& value) {
    // Removing first keeps a single line per name, matched without regard to case.
    removeParam(name);
    m_settings.params.append(name + QLatin1Char('=') + value);
}

void Connection::removeParam(const QString& name) {
    m_settings.params.removeIf([&name](const QString& line) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without '=' is compared whole against the name.
        return (eq < 0 ? line : line.left(eq)).compare(name, Qt::CaseInsensitive) == 0;
    });
}

void Connection::open() {
    // Opening an open connection does nothing, and the hooks do not run again.
    if (m_session)
        return;
    // The hook runs before the settings are used, so it can still change them.
    if (m_beforeConnect)
        m_beforeConnect(*this);
    m_session = openDriverSession(m_settings);
    if (!m_afterConnect)
        return;
    try {
        m_afterConnect(*this);
    } catch (...) {
        // Dropping the session leaves isOpen false after a failed after-connect hook.
        m_session.reset();
        throw;
    }
}

void Connection::close() {
    if (!m_session)
        return;
    // A statement still running would read a session about to go: it is stopped first.
    m_turns.stopRunning();
    Cancellation never;
    // Taking a turn waits until the stopped statement has released the session, so it is never
    // destroyed while in use.
    const StatementTurns::Turn turn(m_turns, never, true);
    m_session.reset();
}

DriverSession& Connection::session() {
    if (!m_session)
        throw DbError(QStringLiteral("A conexão '%1' não está aberta").arg(m_connectionName));
    return *m_session;
}

void Connection::useSession(const std::function<void(DriverSession& session)>& use) {
    Cancellation never;
    // A cancellation that is never cancelled makes this wait for its turn without end.
    const StatementTurns::Turn turn(m_turns, never);
    use(session());
}

Table Connection::query(const QString& sql, const Params& params, Cancellation& cancellation) {
    // The turn is held for the whole statement and released when the method returns or throws.
    const StatementTurns::Turn turn(m_turns, cancellation);
    return session().query(sql, params, cancellation);
}

qint64 Connection::execute(const QString& sql, const Params& params, Cancellation& cancellation) {
    const StatementTurns::Turn turn(m_turns, cancellation);
    return session().execute(sql, params, cancellation);
}

} // namespace dbaccess

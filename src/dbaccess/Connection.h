#pragma once

#include "Driver.h"
#include "StatementTurns.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace dbaccess {

class Connection {
public:
    using Handler = std::function<void(Connection&)>;

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString connectionName() const { return m_connectionName; }
    void setConnectionName(const QString& name) { m_connectionName = name; }
    QString database() const { return m_settings.database; }
    void setDatabase(const QString& database) { m_settings.database = database; }
    QString userName() const { return m_settings.userName; }
    void setUserName(const QString& userName) { m_settings.userName = userName; }
    void setPassword(const QString& password) { m_settings.password = password; }

    // Extra parameters as "Name=Value" lines; names without regard to case.
    QStringList paramList() const { return m_settings.params; }
    void setParamList(const QStringList& params) { m_settings.params = params; }
    QString param(const QString& name) const { return m_settings.param(name); }
    void setParam(const QString& name, const QString& value);
    void removeParam(const QString& name);
    // The complete settings, password included, to copy into another connection.
    const ConnectSettings& settings() const { return m_settings; }
    void setSettings(const ConnectSettings& settings) { m_settings = settings; }

    void setBeforeConnect(Handler handler) { m_beforeConnect = std::move(handler); }
    void setAfterConnect(Handler handler) { m_afterConnect = std::move(handler); }

    // Opens the session and runs the after-connect handler on it; a failure in the handler
    // closes the session again and propagates.
    void open();
    // Stops a statement still running on the session and waits for it, then closes it.
    void close();
    bool isOpen() const { return bool(m_session); }

    // Run a statement on the open session (DbError when it is closed) once no other thread's
    // statement runs on it; see DriverSession. `cancellation` also ends the wait for the turn.
    Table query(const QString& sql, const Params& params, Cancellation& cancellation);
    qint64 execute(const QString& sql, const Params& params, Cancellation& cancellation);
    // Hands the open session to `use` in the connection's turn, for what only a driver's own
    // interface offers (the embedded database's query plans).
    void useSession(const std::function<void(DriverSession& session)>& use);

private:
    QString m_connectionName;
    ConnectSettings m_settings;
    Handler m_beforeConnect;
    Handler m_afterConnect;
    DriverSession& session();

    StatementTurns m_turns;
    std::unique_ptr<DriverSession> m_session;
};

} // namespace dbaccess

#pragma once

#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteExtension.h"
#include "erpdb/EmbeddedErpDatabase.h"

#include <atomic>
#include <memory>

// The network between the module and the plant's server (the embedded ERP database), for the
// sessions opened while the link is installed. Cut, it fails every call of those sessions as
// Oracle's client fails on a dropped connection: ORA-03113 for the call under way, ORA-03114
// for every call after it. Restored, the calls reach the server again, as after a short drop
// that left the session alive. Safe to cut from any thread.
class ServerLink final : public dbaccess::sqlite::SqliteExtension {
public:
    // Puts a link in front of the embedded ERP database for the sessions opened from now on.
    static std::shared_ptr<ServerLink> install() {
        erpdb::installEmbeddedErpDatabase();
        auto link = std::make_shared<ServerLink>(dbaccess::sqlite::installedExtension());
        dbaccess::sqlite::installExtension(link);
        return link;
    }

    explicit ServerLink(std::shared_ptr<SqliteExtension> server) : m_server(std::move(server)) {}

    void cut() { m_state = State::Dropping; }
    void restore() { m_state = State::Up; }

    void openSession(sqlite3* db, const dbaccess::ConnectSettings& settings) override {
        pass();
        m_server->openSession(db, settings);
    }
    void setRole(sqlite3* db, const QString& role, const QString& password) override {
        pass();
        m_server->setRole(db, role, password);
    }
    void statementStarting(sqlite3* db) override {
        pass();
        m_server->statementStarting(db);
    }
    void statementFinished(sqlite3* db) override { m_server->statementFinished(db); }
    QString fixedDate(sqlite3* db) override { return m_server->fixedDate(db); }

private:
    enum class State { Up, Dropping, Down };

    void pass() {
        State dropping = State::Dropping;
        if (m_state.compare_exchange_strong(dropping, State::Down))
            throw dbaccess::DbError(
                QStringLiteral("ORA-03113: fim de arquivo no canal de comunicação"));
        if (m_state == State::Down)
            throw dbaccess::DbError(QStringLiteral("ORA-03114: não conectado ao ORACLE"));
    }

    std::shared_ptr<SqliteExtension> m_server;
    std::atomic<State> m_state = State::Up;
};

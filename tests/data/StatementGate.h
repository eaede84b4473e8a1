#pragma once

#include "dbaccess/sqlite/SqliteExtension.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <sqlite3.h>
#include <thread>

// A report statement that waits inside the database until the test lets it go. The quarters
// table of a plant file fitted to the gate becomes a view that, while the gate is closed, goes
// on counting inside SQLite; only the driver's own stop (what the user's Cancelar sets off)
// ends such a statement early, so a test that never opens the gate proves the stop reached the
// driver. Sessions opened while the gate is installed pass its state to the view.
class StatementGate final : public dbaccess::sqlite::SqliteExtension {
public:
    // Makes the quarters of the plant file wait at the gate, for sessions that have one.
    static void fitTo(const QString& plantFile) {
        const erpdb::ErpDatabase db = erpdb::ErpDatabase::open(plantFile);
        erpdb::execute(db.handle(), R"(ALTER TABLE "ZELTA_PCP.QUARTEIO"
                                           RENAME TO "ZELTA_PCP.QUARTEIO_NO_PORTAO")");
        erpdb::execute(db.handle(), R"(
            CREATE VIEW "ZELTA_PCP.QUARTEIO" AS
            SELECT * FROM "ZELTA_PCP.QUARTEIO_NO_PORTAO"
             WHERE (WITH RECURSIVE espera(n) AS (SELECT 0 UNION ALL
                                                 SELECT n + 1 FROM espera
                                                  WHERE R14_PORTAO_FECHADO())
                    SELECT COUNT(*) FROM espera) > 0)");
    }

    // Puts a gate, open, in front of the embedded ERP database for the sessions opened from now
    // on.
    static std::shared_ptr<StatementGate> install() {
        erpdb::installEmbeddedErpDatabase();
        auto gate = std::make_shared<StatementGate>(dbaccess::sqlite::installedExtension());
        dbaccess::sqlite::installExtension(gate);
        return gate;
    }

    explicit StatementGate(std::shared_ptr<SqliteExtension> server) : m_server(std::move(server)) {}

    // Statements waiting go on, and later ones pass.
    void open() { m_closed = false; }
    void close() {
        m_reached = false;
        m_closed = true;
    }
    // Whether a statement has come to the gate since it was last closed.
    bool reached() const { return m_reached; }
    // How often statements have looked at the gate: a statement still waiting at it keeps
    // looking.
    int looks() const { return m_looks; }

    void openSession(sqlite3* db, const dbaccess::ConnectSettings& settings) override {
        m_server->openSession(db, settings);
        sqlite3_create_function_v2(db, "R14_PORTAO_FECHADO", 0, SQLITE_UTF8, this, &closedGate,
                                   nullptr, nullptr, nullptr);
    }
    void setRole(sqlite3* db, const QString& role, const QString& password) override {
        m_server->setRole(db, role, password);
    }
    void statementStarting(sqlite3* db) override { m_server->statementStarting(db); }
    void statementFinished(sqlite3* db) override { m_server->statementFinished(db); }
    QString fixedDate(sqlite3* db) override { return m_server->fixedDate(db); }

private:
    // A moment between the counts, so a waiting statement spares the processor; the driver
    // still looks many times a second whether to stop it.
    static void closedGate(sqlite3_context* context, int, sqlite3_value**) {
        auto* gate = static_cast<StatementGate*>(sqlite3_user_data(context));
        const bool closed = gate->m_closed;
        ++gate->m_looks;
        if (closed) {
            gate->m_reached = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sqlite3_result_int(context, closed ? 1 : 0);
    }

    std::shared_ptr<SqliteExtension> m_server;
    std::atomic<bool> m_closed = false;
    std::atomic<bool> m_reached = false;
    std::atomic<int> m_looks = 0;
};

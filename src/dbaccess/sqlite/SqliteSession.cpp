#include "SqliteSession.h"

#include "OracleFunctions.h"
#include "SqliteBinding.h"
#include "SqliteCatalog.h"
#include "SqliteDatabase.h"
#include "SqliteExtension.h"
#include "SqliteResult.h"
#include "SqliteStatement.h"
#include "Translator.h"
#include "dbaccess/DbError.h"

#include <atomic>
#include <sqlite3.h>

namespace dbaccess::sqlite {

namespace {

// Tells the extension that a statement starts, and that it has finished however it ends.
class StatementScope {
public:
    StatementScope(SqliteExtension* extension, sqlite3* db) : m_extension(extension), m_db(db) {
        if (m_extension)
            m_extension->statementStarting(m_db);
    }
    ~StatementScope() {
        if (m_extension)
            m_extension->statementFinished(m_db);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    SqliteExtension* m_extension;
    sqlite3* m_db;
};

class SqliteSession final : public DriverSession {
public:
    explicit SqliteSession(const ConnectSettings& settings)
        : m_db(openDatabaseFile(settings.database)),
          m_clock(registerOracleFunctions(m_db.get(), settings.userName)),
          m_extension(installedExtension()), m_catalog(m_db.get()), m_translations(m_catalog) {
        // Every thousand steps of a statement SQLite asks whether to go on.
        sqlite3_progress_handler(m_db.get(), 1000, &SqliteSession::stopWhenInterrupted, this);
        if (!m_extension)
            return;
        m_extension->openSession(m_db.get(), settings);
        if (const QString fixed = m_extension->fixedDate(m_db.get()); !fixed.isEmpty())
            m_clock->fix(fixed);
    }

    Table query(const QString& sql, const Params& params) override {
        return run(sql, params, QString());
    }

    QStringList plan(const QString& sql, const Params& params) {
        const Table steps = run(sql, params, QStringLiteral("EXPLAIN QUERY PLAN "));
        QStringList lines;
        for (int row = 0; row < steps.rowCount(); ++row)
            lines << steps.value(row, steps.columnIndex(QStringLiteral("detail"))).toString();
        return lines;
    }

    qint64 execute(const QString& sql, const Params& params) override {
        refuseWhenInterrupted();
        const Translation translation = m_translations.translate(sql);
        if (translation.kind == Translation::Kind::SetRole) {
            // A file without an extension has no roles to enable.
            if (m_extension)
                m_extension->setRole(m_db.get(), translation.role, translation.rolePassword);
            return 0;
        }
        m_clock->start();
        const StatementScope scope(m_extension.get(), m_db.get());
        for (const QString& text : translation.statements) {
            SqliteStatement statement(m_db.get(), text);
            bindParams(statement, translation.paramNames, params);
            statement.run();
        }
        return translation.kind == Translation::Kind::Statement ? sqlite3_changes64(m_db.get()) : 0;
    }

    void interrupt() override { m_interrupted = true; }
    void resetInterrupt() override { m_interrupted = false; }

private:
    static int stopWhenInterrupted(void* session) {
        return static_cast<SqliteSession*>(session)->m_interrupted ? 1 : 0;
    }

    void refuseWhenInterrupted() const {
        if (m_interrupted)
            throw DbError(interruptedMessage());
    }

    Table run(const QString& sql, const Params& params, const QString& prefix) {
        refuseWhenInterrupted();
        const Translation translation = m_translations.translate(sql);
        if (translation.kind != Translation::Kind::Select)
            throw DbError(QStringLiteral("The statement returns no rows; run it with execute"));
        m_clock->start();
        const StatementScope scope(m_extension.get(), m_db.get());
        SqliteStatement statement(m_db.get(), prefix + translation.statements.first());
        bindParams(statement, translation.paramNames, params);
        return readTable(statement);
    }

    // Declared first so that it is closed last.
    DatabaseHandle m_db;
    std::shared_ptr<StatementClock> m_clock;
    std::shared_ptr<SqliteExtension> m_extension;
    SqliteCatalog m_catalog;
    TranslationCache m_translations;
    std::atomic<bool> m_interrupted = false;
};

} // namespace

std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings) {
    return std::make_unique<SqliteSession>(settings);
}

QStringList queryPlan(DriverSession& session, const QString& oracleSql, const Params& params) {
    auto* embedded = dynamic_cast<SqliteSession*>(&session);
    if (!embedded)
        throw DbError(QStringLiteral("Query plans are known only for the embedded database"));
    return embedded->plan(oracleSql, params);
}

} // namespace dbaccess::sqlite

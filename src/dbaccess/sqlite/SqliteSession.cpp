#include "SqliteSession.h"

#include "DatabaseFileWatch.h"
#include "LockWait.h"
#include "OracleFunctions.h"
#include "SqliteBinding.h"
#include "SqliteCatalog.h"
#include "SqliteDatabase.h"
#include "SqliteExtension.h"
#include "SqliteResult.h"
#include "SqliteStatement.h"
#include "Translator.h"
#include "dbaccess/DbError.h"

#include <QScopeGuard>
#include <atomic>
#include <sqlite3.h>
#include <type_traits>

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
        : m_lockWait([this] { return m_statement.load()->isCancelled(); }),
          m_db(openDatabaseFile(settings.database)),
          m_file(m_db.get(), databaseFilePath(settings.database)),
          m_clock(registerOracleFunctions(m_db.get(), settings.userName)),
          m_extension(installedExtension()), m_catalog(m_db.get()), m_translations(m_catalog) {
        // Every thousand steps of a statement SQLite asks whether to go on, and a wait for
        // another program's lock ends as soon as the statement is cancelled.
        sqlite3_progress_handler(m_db.get(), 1000, &SqliteSession::stopWhenInterrupted, this);
        m_lockWait.install(m_db.get());
        if (!m_extension)
            return;
        m_extension->openSession(m_db.get(), settings);
        if (const QString fixed = m_extension->fixedDate(m_db.get()); !fixed.isEmpty())
            m_clock->fix(fixed);
    }

    Table query(const QString& sql, const Params& params, Cancellation& cancellation) override {
        return watched(cancellation, [&] { return runSelect(sql, params, QString()); });
    }

    QStringList plan(const QString& sql, const Params& params) {
        Cancellation never;
        const Table steps = watched(
            never, [&] { return runSelect(sql, params, QStringLiteral("EXPLAIN QUERY PLAN ")); });
        QStringList lines;
        for (int row = 0; row < steps.rowCount(); ++row)
            lines << steps.value(row, steps.columnIndex(QStringLiteral("detail"))).toString();
        return lines;
    }

    qint64 execute(const QString& sql, const Params& params, Cancellation& cancellation) override {
        return watched(cancellation, [&] { return runStatement(sql, params); });
    }

private:
    static int stopWhenInterrupted(void* session) {
        return static_cast<SqliteSession*>(session)->m_statement.load()->isCancelled() ? 1 : 0;
    }

    void refuseWhenCancelled() const {
        if (m_statement.load()->isCancelled())
            throw DbError(interruptedMessage());
    }

    // Runs a statement under its cancellation, only on the file the session opened, and keeps
    // its result only when the file is still that file, whole, once the statement has ended. A
    // statement that fails once cancelled says that it was interrupted, whatever SQLite made
    // of it.
    template <typename Statement>
    std::invoke_result_t<Statement> watched(const Cancellation& cancellation, Statement statement) {
        m_statement = &cancellation;
        const auto uncancellable = qScopeGuard([this] { m_statement = &m_never; });
        refuseWhenCancelled();
        m_file.check();
        try {
            auto result = statement();
            m_file.check();
            return result;
        } catch (const DbError&) {
            refuseWhenCancelled();
            throw;
        }
    }

    qint64 runStatement(const QString& sql, const Params& params) {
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

    Table runSelect(const QString& sql, const Params& params, const QString& prefix) {
        const Translation translation = m_translations.translate(sql);
        if (translation.kind != Translation::Kind::Select)
            throw DbError(QStringLiteral("The statement returns no rows; run it with execute"));
        m_clock->start();
        const StatementScope scope(m_extension.get(), m_db.get());
        SqliteStatement statement(m_db.get(), prefix + translation.statements.first());
        bindParams(statement, translation.paramNames, params);
        return readTable(statement);
    }

    // What the statement now running is cancelled by; between statements, nothing.
    const Cancellation m_never;
    std::atomic<const Cancellation*> m_statement = &m_never;
    LockWait m_lockWait;
    // Declared before what uses it so that it is closed last.
    DatabaseHandle m_db;
    DatabaseFileWatch m_file;
    std::shared_ptr<StatementClock> m_clock;
    std::shared_ptr<SqliteExtension> m_extension;
    SqliteCatalog m_catalog;
    TranslationCache m_translations;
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

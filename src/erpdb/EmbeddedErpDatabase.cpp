/*
 * Plugs the ERP's behaviour into the embedded SQLite driver through one SqliteExtension. On
 * opening a session, it checks that the file is an ERP database and verifies the login. It then
 * builds a shared SessionState, creates the session tables, registers the server routines and
 * restricts access, in that order. Later hooks find that state from the connection through
 * SessionState::of: SET ROLE checks the role password, the statement hooks bracket each statement
 * for the routine queries, and fixedDate answers the server's pinned date.
 */
#include "EmbeddedErpDatabase.h"

#include "Credentials.h"
#include "ServerClock.h"
#include "ServerRoutines.h"
#include "SessionAccess.h"
#include "SessionState.h"
#include "SessionTables.h"
#include "Statement.h"

#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteExtension.h"

#include <sqlite3.h>

namespace erpdb {

namespace {

using dbaccess::DbError;

// Oracle's own wording, so the user sees what the plant's server would say; the same
// message for an unknown user and a wrong password tells an intruder nothing.
const QString logonDenied =
    QStringLiteral("ORA-01017: nome do usuário/senha inválido; logon negado");

// A schema object named SEGURANCA.USUARIO, the login table, marks the file as an ERP database;
// step is true when such a row exists.
bool isErpDatabase(sqlite3* db) {
    Statement statement(db, "SELECT 1 FROM sqlite_schema WHERE name = 'SEGURANCA.USUARIO'");
    return statement.step();
}

class ErpExtension final : public dbaccess::sqlite::SqliteExtension {
public:
    void openSession(sqlite3* db, const dbaccess::ConnectSettings& settings) override {
        const QString path = QString::fromUtf8(sqlite3_db_filename(db, "main"));
        if (!isErpDatabase(db))
            throw DbError(QStringLiteral("O arquivo %1 não é um banco de dados do ERP").arg(path));
        // The login is checked before any session state is built, so a refused logon registers
        // nothing on the connection.
        if (!loginMatches(db, settings.userName, settings.password))
            throw DbError(logonDenied);
        // The user name is trimmed and upper-cased, the same form Credentials stores.
        auto state =
            std::make_shared<SessionState>(db, settings.userName.trimmed().toUpper(), path);
        createSessionTables(*state);
        registerServerRoutines(state);
        restrictSessionAccess(*state);
    }

    void setRole(sqlite3* db, const QString& role, const QString& password) override {
        SessionState* state = SessionState::of(db);
        // No state means the connection was not opened through openSession.
        if (!state)
            throw DbError(QStringLiteral("ORA-01012: não conectado ao ERP"));
        const QString name = role.trimmed().toUpper();
        const ServerWork work(*state);
        // Only Granted enables the role; both other outcomes throw and leave roleEnabled as it
        // was.
        switch (checkRolePassword(db, name, password)) {
        case RoleCheck::Unknown:
            throw DbError(QStringLiteral("ORA-01919: a função '%1' não existe").arg(name));
        case RoleCheck::WrongPassword:
            throw DbError(QStringLiteral("ORA-01979: senha ausente ou inválida para a função '%1'")
                              .arg(name));
        case RoleCheck::Granted:
            state->roleEnabled = true;
            recordEnabledRole(*state, name);
            break;
        }
    }

    void statementStarting(sqlite3* db) override {
        if (SessionState* state = SessionState::of(db))
            state->queries.startStatement();
    }

    void statementFinished(sqlite3* db) override {
        if (SessionState* state = SessionState::of(db))
            state->queries.finishStatement();
    }

    QString fixedDate(sqlite3* db) override {
        SessionState* state = SessionState::of(db);
        // Connections without ERP state answer an empty date.
        if (!state)
            return {};
        const ServerWork work(*state);
        return serverFixedDate(db);
    }
};

} // namespace

void installEmbeddedErpDatabase() {
    // The function-local static is created once, so repeated calls compare the same instance and
    // install nothing new; if another extension was installed in between, this one is installed
    // again.
    static const auto extension = std::make_shared<ErpExtension>();
    if (dbaccess::sqlite::installedExtension() != extension)
        dbaccess::sqlite::installExtension(extension);
}

} // namespace erpdb

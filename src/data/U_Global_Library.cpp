/*
 * Creates the module's data object, which names both connections and wires their connect hooks.
 * The main connection's after-connect hook sets up each session, and the second connection's
 * before-connect hook copies the main connection's settings. The global Global_Library points at
 * the object, and moduleConnection reaches the main connection through it, checking that it exists
 * and is open. SaveLog gathers the connection's passwords so that withoutSecrets can mask them
 * before the entry is appended.
 */
#include "U_Global_Library.h"

#include "ConnectionParams.h"
#include "DailyLog.h"
#include "SessionSetUp.h"
#include "dbaccess/DbError.h"

#include <QDateTime>

// Null until set; the destructor clears it only when it still points at this object.
TGlobal_Library* Global_Library = nullptr;

namespace {

const QString connectionName = QStringLiteral("OracleConnection");

} // namespace

TGlobal_Library::TGlobal_Library(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("Global_Library"));
    // Both connections carry the same connection name.
    SQLconectionThreads.setConnectionName(connectionName);
    SQLconectionThreads.setBeforeConnect(
        [this](dbaccess::Connection&) { SQLconectionThreadsBeforeConnect(); });
    DBXConnection.setConnectionName(connectionName);
    DBXConnection.setAfterConnect(
        [this](dbaccess::Connection& connection) { DBXConnectionAfterConnect(connection); });
    // FormCreate closes the second connection, so construction leaves it closed.
    FormCreate();
}

TGlobal_Library::~TGlobal_Library() {
    DBXConnection.close();
    SQLconectionThreads.close();
    // The routines must never reach a session module that no longer exists.
    if (Global_Library == this)
        Global_Library = nullptr;
}

void TGlobal_Library::FormCreate() {
    SQLconectionThreads.close();
}

void TGlobal_Library::DBXConnectionAfterConnect(dbaccess::Connection& connection) {
    data::setUpSession(connection);
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect() {
    // Copies every setting, password included, at the moment of connecting, so later changes to
    // the main connection are picked up.
    SQLconectionThreads.setSettings(DBXConnection.settings());
    // setParam replaces any copied EnableBCD line instead of adding a second one.
    SQLconectionThreads.setParam(QStringLiteral("EnableBCD"), QStringLiteral("False"));
}

void TGlobal_Library::SetEmpresa(double codigo_empresa) {
    data::setSessionCompany(DBXConnection, codigo_empresa);
}

void TGlobal_Library::SaveLog(const QString& msg, const QString& Nome) {
    // Both the login password and the role password are masked wherever they appear in the
    // message.
    const QStringList secrets{DBXConnection.settings().password,
                              DBXConnection.param(QString(data::RolePasswordKey))};
    data::appendToDailyLog(data::hostLogFolder(), QDateTime::currentDateTime(),
                           data::withoutSecrets(msg, secrets), Nome);
}

namespace data {

dbaccess::Connection& moduleConnection() {
    // A missing module and a closed connection raise different messages, so the caller can tell
    // which one is missing.
    if (!Global_Library)
        throw dbaccess::DbError(
            QStringLiteral("O módulo de dados não foi criado: não há conexão com o banco."));
    if (!Global_Library->DBXConnection.isOpen())
        throw dbaccess::DbError(QStringLiteral(
            "A conexão com o banco de dados não está aberta (DBSyncXE não foi chamado)."));
    return Global_Library->DBXConnection;
}

} // namespace data

#pragma once

#include "dbaccess/Connection.h"

#include <QObject>
#include <QString>

// The module's data module: never shown, created once when the module loads and owned by
// its application object. It holds the connection every query of the module runs on and
// prepares each new session (role, language, company).
class TGlobal_Library : public QObject {
public:
    explicit TGlobal_Library(QObject* owner = nullptr);
    ~TGlobal_Library() override;

    // A second connection that takes the main connection's parameters when it connects;
    // nothing in the module opens it.
    dbaccess::Connection SQLconectionThreads;
    // The main connection of the module.
    dbaccess::Connection DBXConnection;

    void FormCreate();
    void DBXConnectionAfterConnect(dbaccess::Connection& connection);
    void SQLconectionThreadsBeforeConnect();
    // Makes `codigo_empresa` the company of the open session; the stored "DEFAULT COMPANY"
    // stays, so a reopened session goes back to it.
    void SetEmpresa(double codigo_empresa);
    // Appends one entry to the day's log file under "LogPDV" beside the host program, with the
    // session's passwords hidden.
    void SaveLog(const QString& msg, const QString& Nome);
};

// The module's session; the shared database routines run on its DBXConnection.
extern TGlobal_Library* Global_Library;

namespace data {

// Global_Library's main connection, open; a DbError explains what is missing otherwise.
dbaccess::Connection& moduleConnection();

} // namespace data

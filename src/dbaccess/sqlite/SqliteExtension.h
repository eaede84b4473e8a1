#pragma once

#include "dbaccess/Driver.h"

#include <QString>
#include <memory>

struct sqlite3;

namespace dbaccess::sqlite {

// What a database file served by the embedded driver adds to every session: the login
// check, the server routines and the roles. The embedded ERP database installs one.
class SqliteExtension {
public:
    virtual ~SqliteExtension() = default;
    // Runs right after the file is opened: checks the login (throwing DbError when it is
    // refused) and registers the routines of this session on the handle.
    virtual void openSession(sqlite3* db, const ConnectSettings& settings) = 0;
    // "SET ROLE role IDENTIFIED BY password"; throws DbError when refused.
    virtual void setRole(sqlite3* db, const QString& role, const QString& password) = 0;
    // A statement of the session is about to run (after SET ROLE is handled, before anything
    // is prepared), so that what the routines keep for one statement starts afresh.
    virtual void statementStarting(sqlite3* db) = 0;
    // The statement has ended, its rows read or its failure raised; must not throw.
    virtual void statementFinished(sqlite3* db) = 0;
    // The date and time ("YYYY-MM-DD HH:MM:SS") that the server answers for SYSDATE in every
    // statement of the session, as Oracle's FIXED_DATE parameter makes it; empty for the
    // server's own clock. Asked once, after openSession.
    virtual QString fixedDate(sqlite3* db) = 0;
};

// The extension used by sessions opened from now on; none by default.
void installExtension(std::shared_ptr<SqliteExtension> extension);
std::shared_ptr<SqliteExtension> installedExtension();

} // namespace dbaccess::sqlite

/*
 * Owns one sqlite3 connection handle and can be moved but not copied. A move hands the pointer
 * over and nulls the source, and the destructor or move assignment closes whatever is held. create
 * and open both go through openWithFlags and differ in their flags; create also refuses an
 * existing path and writes the schema.
 */
#include "ErpDatabase.h"

#include "Schema.h"

#include "dbaccess/DbError.h"

#include <QFileInfo>
#include <sqlite3.h>
#include <utility>

namespace erpdb {

ErpDatabase::ErpDatabase(ErpDatabase&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

ErpDatabase& ErpDatabase::operator=(ErpDatabase&& other) noexcept {
    if (this != &other) {
        // The held connection is closed before taking over the other; sqlite3_close on a null
        // handle does nothing, so moved-from objects need no special case.
        sqlite3_close(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

ErpDatabase::~ErpDatabase() {
    sqlite3_close(m_db);
}

ErpDatabase ErpDatabase::openWithFlags(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    ErpDatabase database(db); // closes the handle on every path, also when opening failed
    if (rc != SQLITE_OK)
        throw dbaccess::DbError(QStringLiteral("%1: %2").arg(path, sqlite3_errmsg(db)));
    return database;
}

ErpDatabase ErpDatabase::create(const QString& path) {
    // Without this check, SQLITE_OPEN_CREATE would open an existing file and createSchema would
    // run on it.
    if (QFileInfo::exists(path))
        throw dbaccess::DbError(QStringLiteral("O arquivo %1 já existe").arg(path));
    ErpDatabase database = openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    createSchema(database.handle());
    return database;
}

ErpDatabase ErpDatabase::open(const QString& path) {
    return openWithFlags(path, SQLITE_OPEN_READWRITE);
}

} // namespace erpdb

/*
 * Keeps a process-wide map from each connection to its session, so that of can find the state from
 * the bare handle; the constructor registers and the destructor unregisters, both under one mutex.
 */
#include "SessionState.h"

#include <QHash>
#include <mutex>

namespace erpdb {

namespace {

// Connections may be opened on several threads; each session lives on one.
std::mutex registryMutex;

QHash<sqlite3*, SessionState*>& registry() {
    static QHash<sqlite3*, SessionState*> sessions;
    return sessions;
}

} // namespace

SessionState::SessionState(sqlite3* db, QString user, QString databasePath)
    : queries(db, std::move(databasePath)), m_db(db), m_user(std::move(user)) {
    const std::lock_guard lock(registryMutex);
    registry().insert(db, this);
}

SessionState::~SessionState() {
    const std::lock_guard lock(registryMutex);
    // A second state registered on the same handle replaces the entry, so the older state's
    // destructor leaves the newer entry in place.
    if (registry().value(m_db) == this)
        registry().remove(m_db);
}

SessionState* SessionState::of(sqlite3* db) {
    const std::lock_guard lock(registryMutex);
    return registry().value(db, nullptr);
}

} // namespace erpdb

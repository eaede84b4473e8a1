#pragma once

#include <chrono>
#include <functional>

struct sqlite3;

namespace dbaccess::sqlite {

// How long a statement waits for another program that holds the database file locked while
// it writes, before it gives up and says so.
inline constexpr int lockWaitMs = 5000;

// SQLite's busy handling for a session: waits for the lock in short steps, up to lockWaitMs,
// and gives up at once when the statement waiting is cancelled.
class LockWait {
public:
    // `cancelled` answers whether the statement now running was cancelled.
    explicit LockWait(std::function<bool()> cancelled) : m_cancelled(std::move(cancelled)) {}
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

    // Replaces the handle's busy handling; the handle must not outlive this object.
    void install(sqlite3* db);

private:
    static int retry(void* self, int attempt);

    std::function<bool()> m_cancelled;
    std::chrono::steady_clock::time_point m_firstAttempt;
};

} // namespace dbaccess::sqlite

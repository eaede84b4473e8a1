#include "LockWait.h"

#include <sqlite3.h>
#include <thread>

namespace dbaccess::sqlite {

namespace {

// Short enough that a cancel is felt at once, long enough not to spin.
constexpr std::chrono::milliseconds step(10);

} // namespace

void LockWait::install(sqlite3* db) {
    sqlite3_busy_handler(db, &LockWait::retry, this);
}

int LockWait::retry(void* self, int attempt) {
    auto* wait = static_cast<LockWait*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        wait->m_firstAttempt = now;
    if (wait->m_cancelled() || now - wait->m_firstAttempt >= std::chrono::milliseconds(lockWaitMs))
        return 0;
    std::this_thread::sleep_for(step);
    return 1;
}

} // namespace dbaccess::sqlite

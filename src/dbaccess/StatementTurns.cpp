/*
 * Lets statements on one session run one at a time. The Turn constructor first tries to take a
 * free turn, then hands polling of tryTake to an installed TurnWait, and last blocks on a
 * condition variable woken by release or every cancelPoll. The destructor releases the turn and
 * wakes the waiters. m_running points at the holder's Cancellation, so stopRunning can cancel it
 * from another thread.
 */
#include "StatementTurns.h"

#include "Cancellation.h"
#include "DbError.h"
#include "Driver.h"

#include <chrono>

namespace dbaccess {

namespace {

// Often enough that a cancel ends the wait at once, seldom enough not to spin.
constexpr std::chrono::milliseconds cancelPoll(10);

// Guards installedWait, since setTurnWait and turnWait may run on different threads.
std::mutex waitLock;
TurnWait installedWait;

TurnWait turnWait() {
    const std::lock_guard lock(waitLock);
    // Returns a copy, so the callback runs outside the lock and a later setTurnWait does not touch
    // a wait in progress.
    return installedWait;
}

} // namespace

void setTurnWait(TurnWait wait) {
    const std::lock_guard lock(waitLock);
    installedWait = std::move(wait);
}

StatementTurns::Turn::Turn(StatementTurns& turns, Cancellation& cancellation, bool plainWait)
    : m_turns(turns) {
    {
        const std::lock_guard lock(turns.m_lock);
        // A statement started from inside another on the same thread would wait for itself.
        if (turns.m_busy && turns.m_holder == std::this_thread::get_id())
            throw DbError(QStringLiteral("Um comando foi iniciado durante outro na mesma conexão"));
    }
    // Cancellation is checked only after missing a free turn, so a cancelled statement that finds
    // the session free still takes the turn here.
    if (turns.tryTake(cancellation))
        return;
    // Throwing from the constructor means no Turn object exists, so ~Turn never releases a turn
    // this thread did not take.
    const auto interrupted = [] { throw DbError(interruptedMessage()); };
    if (cancellation.isCancelled())
        interrupted();
    // If the TurnWait answers false, or plainWait skips it, control falls through to the blocking
    // loop below. If it throws, no turn is held.
    if (const TurnWait wait = plainWait ? TurnWait() : turnWait();
        wait && wait([&] { return turns.tryTake(cancellation); }, cancellation))
        return;
    // The busy check and the take happen under one lock, so no other thread can take the freed
    // turn in between.
    std::unique_lock lock(turns.m_lock);
    while (turns.m_busy) {
        if (cancellation.isCancelled())
            interrupted();
        // wait_for rather than wait, so the cancellation is looked at every 10 ms even when no
        // release comes.
        turns.m_freed.wait_for(lock, cancelPoll);
    }
    turns.m_busy = true;
    turns.m_holder = std::this_thread::get_id();
    turns.m_running = &cancellation;
}

StatementTurns::Turn::~Turn() {
    m_turns.release();
}

bool StatementTurns::tryTake(Cancellation& cancellation) {
    const std::lock_guard lock(m_lock);
    if (m_busy)
        return false;
    m_busy = true;
    m_holder = std::this_thread::get_id();
    m_running = &cancellation;
    return true;
}

void StatementTurns::stopRunning() {
    const std::lock_guard lock(m_lock);
    // Runs under the lock, so release cannot clear m_running during the call.
    if (m_running)
        m_running->cancel();
}

void StatementTurns::release() {
    {
        const std::lock_guard lock(m_lock);
        m_busy = false;
        m_holder = {};
        m_running = nullptr;
    }
    // Notifies after unlocking, so woken waiters do not at once block on the mutex still held.
    m_freed.notify_all();
}

} // namespace dbaccess

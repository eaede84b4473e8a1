#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace dbaccess {

class Cancellation;

// How a thread that finds its session busy with another thread's statement waits for its turn:
// it calls `tryTake` until that answers true, and throws DbError (the interruption) when the
// cancellation comes first. It answers false, without waiting, when it does not wait for the
// calling thread; that thread then simply blocks until its turn comes. The user-interface layer
// installs one that keeps the windows painted and says what they wait for.
using TurnWait =
    std::function<bool(const std::function<bool()>& tryTake, const Cancellation& cancellation)>;
void setTurnWait(TurnWait wait);

// One statement at a time on a session: the statements of several threads (a report's query
// read beside its window, the lookups of another window, the host switching the company) take
// turns, so that no two ever run on the session at once.
class StatementTurns {
public:
    class Turn {
    public:
        // Waits for the session's turn; a cancellation that comes first ends the wait with
        // DbError. `plainWait` blocks even where a TurnWait would keep windows painted. The
        // statement then runs under `cancellation`, which stopRunning() may use.
        Turn(StatementTurns& turns, Cancellation& cancellation, bool plainWait = false);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        StatementTurns& m_turns;
    };

    // Cancels the statement that has the turn, if any, from any thread.
    void stopRunning();

private:
    bool tryTake(Cancellation& cancellation);
    void release();

    std::mutex m_lock;
    std::condition_variable m_freed;
    bool m_busy = false;
    std::thread::id m_holder;
    Cancellation* m_running = nullptr;
};

} // namespace dbaccess

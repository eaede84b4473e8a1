#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace dbaccess {

// A request to stop the statements of one piece of work (one window's report run, say): made
// by whoever started the work, from any thread, and seen by the driver that runs the work's
// statement. Stopping one piece of work never stops another's statements on the same session.
class Cancellation {
public:
    Cancellation() = default;
    Cancellation(const Cancellation&) = delete;
    Cancellation& operator=(const Cancellation&) = delete;

    // A statement running under it stops; one started later fails at once. Safe from any
    // thread, as often as it comes.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }

    // While it lives, `stop` is called (on the cancelling thread) when the cancellation comes:
    // the driver's way into a statement that its client library is running (SQLCancel). Once
    // the watch has ended, `stop` is never called again.
    class Watch {
    public:
        Watch(Cancellation& cancellation, std::function<void()> stop);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        Cancellation& m_cancellation;
    };

private:
    std::atomic<bool> m_cancelled = false;
    std::mutex m_lock;
    std::function<void()> m_stop;
};

} // namespace dbaccess

#include "OwnerThreadCall.h"

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace reportengine {

namespace {

// How often a waiting thread looks whether it was cancelled.
constexpr std::chrono::milliseconds cancelPoll(20);

// One call, shared by the waiting thread and the owner's thread; the owner may receive it
// after the waiting thread gave up on it.
struct PendingCall {
    enum class State { Queued, Running, Done, Abandoned };
    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    std::exception_ptr error;
};

} // namespace

void callOnOwnerThread(QObject* owner, const std::function<void()>& work,
                       const std::atomic<bool>& cancel) {
    auto call = std::make_shared<PendingCall>();
    // `work` is read only while the waiting thread still waits for it.
    QMetaObject::invokeMethod(
        owner,
        [call, &work] {
            {
                const std::lock_guard lock(call->mutex);
                if (call->state == PendingCall::State::Abandoned)
                    return;
                call->state = PendingCall::State::Running;
            }
            std::exception_ptr error;
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
            const std::lock_guard lock(call->mutex);
            call->error = error;
            call->state = PendingCall::State::Done;
            call->done.notify_one();
        },
        Qt::QueuedConnection);

    std::unique_lock lock(call->mutex);
    const auto finished = [&] { return call->state == PendingCall::State::Done; };
    while (!call->done.wait_for(lock, cancelPoll, finished)) {
        // Work already running on the owner's thread ends by itself: it is waited for.
        if (call->state == PendingCall::State::Queued && cancel.load()) {
            call->state = PendingCall::State::Abandoned;
            throw OwnerCallAbandoned();
        }
    }
    if (call->error)
        std::rethrow_exception(call->error);
}

} // namespace reportengine

#pragma once

#include <atomic>
#include <functional>

class QObject;

namespace reportengine {

// Thrown on the waiting thread when it stopped waiting for a call that had not started.
struct OwnerCallAbandoned {};

// Runs `work` on the thread of `owner`, through its event loop, and waits for it to end;
// what `work` throws is thrown here. While the owner has not started the work, `cancel`
// lets the waiting thread give up (OwnerCallAbandoned): the owner may be waiting for this
// very thread to stop, and a call it receives after that does nothing.
void callOnOwnerThread(QObject* owner, const std::function<void()>& work,
                       const std::atomic<bool>& cancel);

} // namespace reportengine

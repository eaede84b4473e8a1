#pragma once

#include <functional>

namespace reportengine {

// Runs the report owner's code (a before-print event) where the owner wants it run and
// returns once it has run; an exception thrown by the event comes back out of the call.
// The owner's events may use its windows and its one database connection, so a preview
// generating on a worker thread has them run on the thread that owns those.
using EventRunner = std::function<void(const std::function<void()>& event)>;

// Runs `event`, if there is one, through `runner`, or right here when there is no runner.
inline void runEvent(const EventRunner& runner, const std::function<void()>& event) {
    if (!event)
        return;
    if (runner)
        runner(event);
    else
        event();
}

} // namespace reportengine

#pragma once

#include "forms/Task.h"

#include <QObject>
#include <coroutine>

namespace testsupport {

// Something a task waits for that the test ends by hand. Like every awaited thing it lives in
// the task that waits for it; it tells the test where it is.
class PendingStep {
public:
    explicit PendingStep(PendingStep*& where) { where = this; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> task) { m_waiting = task; }
    void await_resume() const noexcept {}
    // The task goes on from the event loop.
    void end() { forms::resumeLater(&m_resumer, m_waiting); }

private:
    std::coroutine_handle<> m_waiting;
    QObject m_resumer;
};

} // namespace testsupport

/*
 * Implements the coroutine Task. The frame starts at once; at its final suspension it marks itself
 * ended and then either resumes the coroutine awaiting it or calls the holder's done callback. The
 * Task owns the frame and destroys it on destruction or reassignment. resumeLater and runToEnd
 * connect tasks to the Qt event loop.
 */
#include "Task.h"

#include "ModuleCode.h"

#include <QEventLoop>
#include <QObject>
#include <utility>

namespace forms {

Task::Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

Task::~Task() {
    if (m_handle)
        m_handle.destroy();
}

bool Task::isDone() const {
    return !m_handle || m_handle.promise().ended;
}

void Task::whenDone(std::function<void(std::exception_ptr failure)> done) {
    if (isDone()) {
        // An empty Task counts as done with no failure.
        done(m_handle ? m_handle.promise().failure : nullptr);
        return;
    }
    m_handle.promise().done = std::move(done);
}

void Task::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    m_handle.promise().awaiting = awaiting;
}

void Task::await_resume() const {
    if (m_handle && m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

std::coroutine_handle<> Task::FinalStep::await_suspend(Handle ended) noexcept {
    promise_type& promise = ended.promise();
    promise.ended = true;
    // The awaiting coroutine is resumed by symmetric transfer and rethrows the failure in
    // await_resume.
    if (promise.awaiting)
        return promise.awaiting;
    // The holder's callback may destroy the work: nothing of it is touched afterwards.
    if (std::function<void(std::exception_ptr)> done = std::move(promise.done))
        done(promise.failure);
    // The frame stays suspended at its end until the Task destroys it.
    return std::noop_coroutine();
}

void resumeLater(QObject* context, std::coroutine_handle<> task) {
    QMetaObject::invokeMethod(
        context,
        [task] {
            const ModuleCodeScope running;
            task.resume();
        },
        Qt::QueuedConnection);
}

void runToEnd(Task task) {
    QEventLoop waiting;
    bool ended = false;
    std::exception_ptr failure;
    task.whenDone([&](std::exception_ptr thrown) {
        ended = true;
        failure = std::move(thrown);
        waiting.quit();
    });
    // whenDone may already have run the callback; exec is then skipped, because a quit sent before
    // exec would not end the loop.
    if (!ended)
        waiting.exec();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace forms

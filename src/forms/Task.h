#pragma once

#include <coroutine>
#include <exception>
#include <functional>

class QObject;

namespace forms {

// Work of the user-interface thread that waits for slow things (a query read beside the window,
// the pages of a report, a window the user has to close) without holding the thread: written as
// straight code, each co_await gives the event loop back, and the work goes on where it left off
// once what it waited for has ended. Nothing else waits meanwhile: another window's work, the
// host's calls, go on, and none is left stuck behind a nested event loop of this one.
//
// It starts at once and belongs to whoever holds the Task: destroying a Task that still waits
// abandons it, and what it waited for is stopped and waited for by the object awaited. What the
// work throws is kept and handed on when it ends.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool isDone() const;
    // Runs `done` once the work has ended, with what it threw (null when it returned), or at
    // once when it has ended already. `done` may destroy this Task.
    void whenDone(std::function<void(std::exception_ptr failure)> done);

    // co_await task: goes on once it has ended, throwing what it threw.
    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const;

    struct FinalStep {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        FinalStep final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::exception_ptr failure;
        bool ended = false;
        // The work awaiting this one, or the callback of whoever holds it.
        std::coroutine_handle<> awaiting;
        std::function<void(std::exception_ptr)> done;
    };

private:
    explicit Task(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

// How an awaited thing hands the work back once it has ended: resumes `task` from the event
// loop of `context`'s thread, as module code, unless `context` is gone by then. Safe from any
// thread while `context` lives.
void resumeLater(QObject* context, std::coroutine_handle<> task);

// Runs the event loop until the task has ended, then throws what it threw: for a program with
// nobody at the screen (a scheduled export) that needs the work's end before it goes on.
void runToEnd(Task task);

} // namespace forms

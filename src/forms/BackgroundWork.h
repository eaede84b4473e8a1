#pragma once

#include <QString>
#include <coroutine>
#include <functional>
#include <memory>

class QWidget;

namespace forms {

// Tells the user what the work is doing now; callable from the worker thread.
using ProgressText = std::function<void(const QString& doing)>;

// Made as a named object and then awaited, `co_await work;`, it runs `work` on a worker thread
// while the task waits for it, without a nested event loop. Meanwhile the program's windows repaint
// but take no input (the report always held the whole program while it read) and the pointer is
// busy; once the work has lasted a moment, a small window over `window` says what is being done,
// with a "Cancelar" button (Esc and its close box too). Cancelling calls `stop` on this thread
// while the work still runs (it must make the work end soon; a second cancel does nothing) and
// the task goes on with a silent abort once the work has ended. What the work throws is thrown
// in the task. A task abandoned while it waits (its window freed) stops the work and waits for
// it to end.
//
// Never build it inside the co_await: GCC 12 destroys the temporaries of a co_await's operand
// twice, the functions handed to it among them.
class BackgroundWork {
public:
    using Work = std::function<void(const ProgressText& say)>;

    BackgroundWork(QWidget* window, QString doing, Work work, std::function<void()> stop);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> task);
    void await_resume();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace forms

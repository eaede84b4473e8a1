#pragma once

#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace forms {

class Task;

// The work a click set going that outlasts its handler (a query read beside the window, a
// preview open, a print going out): while it runs the window refuses the next such click; once
// it ends, however it ends, `ended` runs and a failure is told as the handler's own would be.
// Destroying the holder abandons the work, which stops and waits for what it waited for.
class ClickWork {
public:
    explicit ClickWork(QWidget* window, std::function<void()> ended = {});
    ~ClickWork();
    ClickWork(const ClickWork&) = delete;
    ClickWork& operator=(const ClickWork&) = delete;

    bool busy() const { return bool(m_work); }
    void keep(Task work);
    void abandon();

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_ended;
    std::unique_ptr<Task> m_work;
};

} // namespace forms

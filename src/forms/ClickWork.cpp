/*
 * Holds the Task of one click. When the task ends, the holder frees it, runs ended and reports any
 * failure against the window, which may already be gone.
 */
#include "ClickWork.h"

#include "HandlerGuard.h"
#include "Task.h"

#include <QWidget>

namespace forms {

ClickWork::ClickWork(QWidget* window, std::function<void()> ended)
    : m_window(window), m_ended(std::move(ended)) {}

ClickWork::~ClickWork() {
    abandon();
}

void ClickWork::keep(Task work) {
    m_work = std::make_unique<Task>(std::move(work));
    m_work->whenDone([this](std::exception_ptr failure) {
        // Freed first, so busy() is already false when ended runs.
        m_work.reset();
        if (m_ended)
            m_ended();
        reportHandlerFailure(m_window.data(), failure);
    });
}

void ClickWork::abandon() {
    m_work.reset();
}

} // namespace forms

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <coroutine>

class QDialog;

namespace forms {

// co_await showModal(dialog): shows the dialog modal to the whole program and goes on once it
// has closed, answering its result code, without a nested event loop: the program's other work
// (another window's report, the host's calls) goes on meanwhile and never waits for this
// dialog to close. Under a ModalHook the hook runs the dialog at once.
class ModalShow {
public:
    explicit ModalShow(QDialog& dialog);
    ~ModalShow();
    ModalShow(const ModalShow&) = delete;
    ModalShow& operator=(const ModalShow&) = delete;

    bool await_ready() const noexcept { return false; }
    // False (go on at once) when a ModalHook ran the dialog.
    bool await_suspend(std::coroutine_handle<> task);
    int await_resume() const { return m_result; }

private:
    QPointer<QDialog> m_dialog;
    // Hands the task back; gone with this object, so a task abandoned is never resumed.
    QObject m_resumer;
    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_destroyed;
    int m_result = 0;
};

inline ModalShow showModal(QDialog& dialog) {
    return ModalShow(dialog);
}

} // namespace forms

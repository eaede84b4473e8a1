/*
 * Awaiter that lets a coroutine wait for a dialog to close. Under a ModalHook, await_suspend runs
 * the dialog through the hook and the task goes on at once. Otherwise it connects finished and
 * destroyed so the task is resumed later through m_resumer. Each of the two handlers drops both
 * connections, so the task is resumed only once.
 */
#include "ModalShow.h"

#include "Messages.h"
#include "Task.h"

#include <QDialog>

namespace forms {

ModalShow::ModalShow(QDialog& dialog) : m_dialog(&dialog) {}

ModalShow::~ModalShow() {
    QObject::disconnect(m_finished);
    QObject::disconnect(m_destroyed);
}

bool ModalShow::await_suspend(std::coroutine_handle<> task) {
    if (ModalHook* hook = activeModalHook()) {
        m_result = hook->run(*m_dialog);
        return false;
    }
    m_finished =
        QObject::connect(m_dialog, &QDialog::finished, &m_resumer, [this, task](int result) {
            m_result = result;
            QObject::disconnect(m_finished);
            QObject::disconnect(m_destroyed);
            resumeLater(&m_resumer, task);
        });
    // A dialog freed without closing (its owner gone) ends the wait as a closed one.
    m_destroyed = QObject::connect(m_dialog, &QObject::destroyed, &m_resumer, [this, task] {
        QObject::disconnect(m_finished);
        QObject::disconnect(m_destroyed);
        resumeLater(&m_resumer, task);
    });
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->show();
    return true;
}

} // namespace forms

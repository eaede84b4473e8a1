/*
 * Owns the module's session module, lookup dialogs and report windows. It creates the session
 * before the lookups that query its connection, and frees in reverse: windows, then lookups, then
 * session. Modeless windows are owned here; modal ones are only watched so that closeWindows can
 * end them.
 */
#include "ApplicationObject.h"

#include "LookupDialogs.h"
#include "SessionModule.h"

#include "data/U_Global_Library.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"

#include <QDialog>
#include <utility>

namespace boundary {

ApplicationObject::ApplicationObject() {
    // The session module comes first: the lookup dialogs, created next to it, run their
    // queries on its connection.
    createSessionModule(this);
    createLookupDialogs(Global_Library->DBXConnection);
}

ApplicationObject::~ApplicationObject() {
    releaseWindows();
    releaseLookupDialogs();
    releaseSessionModule();
}

void ApplicationObject::adoptWindow(QWidget* window) {
    // Entries whose window has already been deleted are dropped first, so the list grows only with
    // live windows.
    std::erase_if(m_adopted, [](const QPointer<QWidget>& held) { return held.isNull(); });
    m_adopted.emplace_back(window);
}

void ApplicationObject::trackWindow(QWidget* window) {
    std::erase_if(m_tracked, [](const QPointer<QWidget>& held) { return held.isNull(); });
    m_tracked.emplace_back(window);
}

void ApplicationObject::closeWindows() {
    std::vector<QPointer<QDialog>> dialogs;
    for (const auto* windows : {&m_adopted, &m_tracked})
        for (const QPointer<QWidget>& window : *windows) {
            if (!window)
                continue;
            for (QDialog* over : window->findChildren<QDialog*>())
                dialogs.emplace_back(over);
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialogs.emplace_back(dialog);
        }
    // Both lookups are added even when they were never created or were already released; their
    // null pointers fail the check below.
    dialogs.emplace_back(F_PesquisaGlobal7);
    dialogs.emplace_back(F_PesquisaGlobal7Report);
    // The innermost first: a message over a preview over its report window.
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
        if (*dialog && (*dialog)->isVisible())
            (*dialog)->reject();
}

void ApplicationObject::releaseWindows() {
    // Swapping the list out leaves m_adopted empty while its windows are deleted. Tracked windows
    // are not freed here, because the calls that show them own them.
    for (const QPointer<QWidget>& window : std::exchange(m_adopted, {}))
        delete window.data();
}

} // namespace boundary

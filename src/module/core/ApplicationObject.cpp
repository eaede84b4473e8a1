#include "ApplicationObject.h"

#include "LookupDialogs.h"
#include "SessionModule.h"

#include "data/U_Global_Library.h"

namespace boundary {

ApplicationObject::ApplicationObject() {
    // The session module comes first: the lookup dialogs, created next to it, run their
    // queries on its connection.
    createSessionModule(this);
    createLookupDialogs(Global_Library->DBXConnection);
}

ApplicationObject::~ApplicationObject() {
    for (const QPointer<QWidget>& window : m_windows)
        delete window.data();
    releaseLookupDialogs();
    releaseSessionModule();
}

void ApplicationObject::adoptWindow(QWidget* window) {
    std::erase_if(m_windows, [](const QPointer<QWidget>& held) { return held.isNull(); });
    m_windows.emplace_back(window);
}

} // namespace boundary

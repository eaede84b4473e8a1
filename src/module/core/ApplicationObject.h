#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace boundary {

// The module's application object: the owner of the module's long-lived objects, from the
// moment the library is loaded until it is unloaded.
class ApplicationObject : public QObject {
public:
    ApplicationObject();
    // Frees what LibExit has not freed already, before Qt deletes the other children.
    ~ApplicationObject() override;

    // A window left open for the user (a modeless report); freed by releaseWindows at the
    // latest, before the session it reads from.
    void adoptWindow(QWidget* window);
    // A window shown modal, owned by the call that shows it, known here until it goes.
    void trackWindow(QWidget* window);

    // Closes every report window and every dialog over one (a message, a preview, the progress
    // of a run, which is cancelled), so that each modal loop of the module ends once the code
    // running it gets control back; the lookups too.
    void closeWindows();
    // Frees the windows left open for the user; the runs still under way in them are stopped
    // and their work waited for as they go.
    void releaseWindows();

private:
    std::vector<QPointer<QWidget>> m_adopted;
    std::vector<QPointer<QWidget>> m_tracked;
};

} // namespace boundary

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

    // A window left open for the user (a modeless report); freed here at the latest, before
    // the session it reads from.
    void adoptWindow(QWidget* window);

private:
    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace boundary

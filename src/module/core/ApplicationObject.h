#pragma once

#include <QObject>

namespace boundary {

// The module's application object: the owner of the module's long-lived objects, from the
// moment the library is loaded until it is unloaded.
class ApplicationObject : public QObject {
public:
    ApplicationObject();
    // Frees what LibExit has not freed already, before Qt deletes the other children.
    ~ApplicationObject() override;
};

} // namespace boundary

#include "ApplicationObject.h"

#include "SessionModule.h"

namespace boundary {

ApplicationObject::ApplicationObject() {
    // The session module comes first: the lookup dialogs, created next to it, run their
    // queries on its connection.
    createSessionModule(this);
}

ApplicationObject::~ApplicationObject() {
    releaseSessionModule();
}

} // namespace boundary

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
    releaseLookupDialogs();
    releaseSessionModule();
}

} // namespace boundary

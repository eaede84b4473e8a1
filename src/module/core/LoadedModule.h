#pragma once

#include "ApplicationObject.h"
#include "HostApplication.h"

#include <memory>

namespace boundary {

// The module from the host's loading of the library to its unloading: building one is the
// load, destroying it the unload. No connection is opened at load.
class LoadedModule {
public:
    LoadedModule();
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // DBSyncXE: the connection-parameter text as the host's 8-bit text.
    void syncDatabase(const char* parametros);
    // LibExit.
    void exit();

private:
    // Unloading frees the application object first, with every window it still owns, and
    // then the Qt application if the module made it.
    HostApplication m_hostApplication;
    std::unique_ptr<ApplicationObject> m_applicationObject;
};

} // namespace boundary

#pragma once

#include "ApplicationObject.h"
#include "HostApplication.h"
#include "forms/QtTextsInPortuguese.h"

#include <memory>

namespace boundary {

// The module's start-up and end: building one creates the module's long-lived objects and
// settings, as loading the library does; destroying one frees what is left of them, as
// unloading does. No connection is opened at start-up.
class LoadedModule {
public:
    LoadedModule();
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // DBSyncXE: the connection-parameter text as the host's 8-bit text.
    void syncDatabase(const char* parametros);
    // SetEmpresa.
    void setEmpresa(double codigo_empresa);
    // Ex_F_RMapeamentoExpedicaoQuartosV8.
    void openReport(bool Modal);
    // LibExit.
    void exit();

private:
    // Unloading frees the application object first, with every window it still owns, then
    // takes Qt's Portuguese texts off the application, and then frees the Qt application if
    // the module made it.
    HostApplication m_hostApplication;
    std::unique_ptr<forms::QtTextsInPortuguese> m_qtTexts;
    std::unique_ptr<ApplicationObject> m_applicationObject;
};

} // namespace boundary

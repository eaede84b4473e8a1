#include "R14Module.h"

#include "module/core/LoadedModule.h"
#include "module/core/SessionEntries.h"

namespace {

// Built when the host loads the library, destroyed when it unloads it.
boundary::LoadedModule loadedModule;

} // namespace

// No export catches: a failure reaches the host as the exception it is.
extern "C" {

void R14_CALL DBSyncXE(void*, void*, const char* parametros) {
    loadedModule.syncDatabase(parametros);
}

void R14_CALL SetEmpresa(double codigo_empresa) {
    boundary::setSessionCompany(codigo_empresa);
}

void R14_CALL LibExit() {
    loadedModule.exit();
}
}

#include "R14Module.h"

#include "module/core/LoadedModule.h"

namespace {

// The module starts on the host's first call, right after loading. Started by a static
// initialiser it would run before the static objects of the layers linked after this file
// (C++ orders initialisers across files by link order only) and be torn down after them;
// started here, unloading the library destroys it before them.
boundary::LoadedModule& loadedModule() {
    static boundary::LoadedModule module;
    return module;
}

} // namespace

// No export catches: a failure reaches the host as the exception it is.
extern "C" {

void R14_CALL DBSyncXE(void*, void*, const char* parametros) {
    loadedModule().syncDatabase(parametros);
}

void R14_CALL SetEmpresa(double codigo_empresa) {
    loadedModule().setEmpresa(codigo_empresa);
}

void R14_CALL Ex_F_RMapeamentoExpedicaoQuartosV8(void*, bool Modal) {
    loadedModule().openReport(Modal);
}

void R14_CALL LibExit() {
    loadedModule().exit();
}
}

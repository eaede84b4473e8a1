#pragma once

#include "module/R14Module.h"

class ModuleLibrary;

// The module's exports, with the calling convention the module was built with.
struct ModuleExports {
    decltype(&DBSyncXE) syncDatabase;
    decltype(&SetEmpresa) setEmpresa;
    decltype(&Ex_F_RMapeamentoExpedicaoQuartosV8) openReport; // null: no report in this module
    decltype(&LibExit) exit;
};

// Looks the exports up; throws HostError naming the first missing one the host cannot do
// without.
ModuleExports resolveExports(const ModuleLibrary& library);

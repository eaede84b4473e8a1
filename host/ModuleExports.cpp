/*
 * Resolves the module's four entry points by name from a loaded library into a ModuleExports. Each
 * pointer is typed from the matching declaration, so calls keep that declaration's calling
 * convention.
 */
#include "ModuleExports.h"

#include "HostError.h"
#include "ModuleLibrary.h"

namespace {

template <typename Function>
Function optionalExport(const ModuleLibrary& library, const char* name) {
    return reinterpret_cast<Function>(library.symbol(name));
}

template <typename Function>
Function requiredExport(const ModuleLibrary& library, const char* name) {
    const Function function = optionalExport<Function>(library, name);
    // Required exports are looked up in the order DBSyncXE, SetEmpresa, LibExit, so the error
    // names the first of these that is missing.
    if (!function)
        throw HostError(QStringLiteral("o módulo %1 não exporta %2")
                            .arg(library.path(), QString::fromLatin1(name)));
    return function;
}

} // namespace

ModuleExports resolveExports(const ModuleLibrary& library) {
    ModuleExports exports;
    exports.syncDatabase = requiredExport<decltype(&DBSyncXE)>(library, "DBSyncXE");
    exports.setEmpresa = requiredExport<decltype(&SetEmpresa)>(library, "SetEmpresa");
    // The report entry may be absent, in which case openReport stays null and runModule returns
    // NoReport.
    exports.openReport = optionalExport<decltype(&Ex_F_RMapeamentoExpedicaoQuartosV8)>(
        library, "Ex_F_RMapeamentoExpedicaoQuartosV8");
    exports.exit = requiredExport<decltype(&LibExit)>(library, "LibExit");
    return exports;
}

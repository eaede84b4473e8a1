// The shared library as the host sees it: what it exports, the host's call order, failures
// escaping from the exports, and unloading.

#include "ModuleFiles.h"
#include "data/DemoPlantFile.h"
#include "module/R14Module.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The only names the library may export. The report entry is listed but is not required, because
// LoadedLibrary does not look it up.
const QSet<QString> contract = {QStringLiteral("DBSyncXE"), QStringLiteral("SetEmpresa"),
                                QStringLiteral("Ex_F_RMapeamentoExpedicaoQuartosV8"),
                                QStringLiteral("LibExit")};

// Lists the library's defined dynamic symbols with nm and takes the last column of each non-blank
// line as the name. Throws if nm fails or exits with an error.
QSet<QString> exportedNames() {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), moduleLibraryPath()});
    if (!nm.waitForFinished() || nm.exitCode() != 0)
        throw std::runtime_error("nm failed on the module");
    QSet<QString> names;
    const QStringList lines = QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (!columns.isEmpty())
            names.insert(columns.last());
    }
    return names;
}

// RTLD_NOLOAD returns a handle only if the library is already loaded and never loads it. dlclose
// drops the reference this probe added, so the probe itself keeps nothing loaded.
bool moduleIsLoaded() {
    void* const handle =
        dlopen(moduleLibraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// The library loaded for one test, with its exports looked up as the host does.
class LoadedLibrary {
public:
    // RTLD_NOW resolves every symbol at load time, so unresolved dependencies fail here with
    // dlerror's text. The three exports are looked up at once, and a missing one throws.
    LoadedLibrary()
        : m_handle(dlopen(moduleLibraryPath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL)) {
        if (!m_handle)
            throw std::runtime_error(dlerror());
        DBSyncXE = exported<decltype(&::DBSyncXE)>("DBSyncXE");
        SetEmpresa = exported<decltype(&::SetEmpresa)>("SetEmpresa");
        LibExit = exported<decltype(&::LibExit)>("LibExit");
    }
    // Closes the one handle. Copying is deleted so that the handle is never closed twice.
    ~LoadedLibrary() { dlclose(m_handle); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    void* symbol(const char* name) const { return dlsym(m_handle, name); }
    // Calls DBSyncXE with two null pointers and the connection text in the local 8-bit encoding.
    void connect(const QString& text) const {
        DBSyncXE(nullptr, nullptr, text.toLocal8Bit().constData());
    }

    decltype(&::DBSyncXE) DBSyncXE;
    decltype(&::SetEmpresa) SetEmpresa;
    decltype(&::LibExit) LibExit;

private:
    // dlsym returns void*, which is cast to the export's own function-pointer type. A null result
    // becomes an exception naming the export.
    template <typename Function> Function exported(const char* name) const {
        const auto function = reinterpret_cast<Function>(symbol(name));
        if (!function)
            throw std::runtime_error(std::string("missing export ") + name);
        return function;
    }

    void* m_handle;
};

// The message of the exception escaping from the call, empty when none escaped.
template <typename Call> QString escapingMessage(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// contract.contains(exported) checks that the exported set is a subset of the contract. The loop
// then requires the three entries the host always calls.
TEST(ModuleLibrary, ExportsOnlyTheHostsEntryPoints) {
    const QSet<QString> exported = exportedNames();
    EXPECT_TRUE(contract.contains(exported)) << exported.values().join(u' ').toStdString();
    for (const char* name : {"DBSyncXE", "SetEmpresa", "LibExit"})
        EXPECT_TRUE(exported.contains(QString::fromLatin1(name))) << name;
}

// These are the mangled names of internal functions and the library's global. dlsym on the handle
// must find none of them.
TEST(ModuleLibrary, KeepsItsOwnNamesHidden) {
    const LoadedLibrary library;
    for (const char* name : {"Global_Library", "_ZN4data12setUpSessionERN8dbaccess10ConnectionE",
                             "_ZN8dbaccess10Connection4openEv"})
        EXPECT_EQ(library.symbol(name), nullptr) << name;
}

// The test depends on no earlier test in this process leaving the library loaded or an application
// object alive. Calling LibExit a second time must be harmless. After the handle closes, the
// library must really unload and take its application object with it.
TEST(ModuleLibrary, RunsTheHostsCallOrderAndUnloads) {
    ASSERT_FALSE(moduleIsLoaded());
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        const LoadedLibrary library;
        library.connect(DemoPlantFile::shared().connectionText());
        // A host without a user interface gets the module's own application object.
        EXPECT_NE(QCoreApplication::instance(), nullptr);
        library.SetEmpresa(2);
        library.LibExit();
        library.LibExit();
    }
    EXPECT_FALSE(moduleIsLoaded());
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// The order of calls matters. SetEmpresa before any connect fails. Two failed connects follow,
// then a good connect and SetEmpresa both succeed on the same loaded library. After LibExit,
// SetEmpresa fails again.
TEST(ModuleLibrary, FailuresEscapeWithTheirMessageAndLeaveTheModuleUsable) {
    const DemoPlantFile& plant = DemoPlantFile::shared();
    QString missingFile = plant.connectionText();
    missingFile.replace(plant.path(), plant.path() + QStringLiteral(".missing"));
    const LoadedLibrary library;

    const QString beforeConnecting = escapingMessage([&] { library.SetEmpresa(1); });
    EXPECT_TRUE(beforeConnecting.contains(QStringLiteral("não está aberta")))
        << beforeConnecting.toStdString();

    const QString wrongRole = escapingMessage(
        [&] { library.connect(plant.connectionText(QStringLiteral("errada-123"))); });
    EXPECT_TRUE(wrongRole.contains(QStringLiteral("ORA-01979"))) << wrongRole.toStdString();
    // The failure message names the server error but must not echo the wrong role password it was
    // given.
    EXPECT_FALSE(wrongRole.contains(QStringLiteral("errada-123")));

    const QString missing = escapingMessage([&] { library.connect(missingFile); });
    EXPECT_TRUE(missing.contains(QStringLiteral("não encontrado"))) << missing.toStdString();
    for (const QString& message : {wrongRole, missing}) {
        EXPECT_FALSE(message.contains(DemoPlantFile::password()));
        EXPECT_FALSE(message.contains(DemoPlantFile::rolePassword()));
    }

    EXPECT_EQ(escapingMessage([&] { library.connect(plant.connectionText()); }), QString());
    EXPECT_EQ(escapingMessage([&] { library.SetEmpresa(2); }), QString());
    library.LibExit();
    const QString afterExit = escapingMessage([&] { library.SetEmpresa(1); });
    EXPECT_FALSE(afterExit.isEmpty());
}

} // namespace

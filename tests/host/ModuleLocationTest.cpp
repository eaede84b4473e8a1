// Where r14-host loads the module from when no --module names it: installed, from the
// package's private library folder; from the build tree or a copy of it, from ../lib beside
// the program.

#include "host/HostArguments.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct LocationCase {
    const char* name;
    QStringList options;
    QString programFolder;
    QString modulePath;
};

TEST(ModuleLocation, DefaultFromTheProgramFolder) {
    const QString prefix = QStringLiteral(R14_INSTALL_PREFIX);
    const QString installedModule = prefix + QStringLiteral("/lib/r14-modulo/libr14module.so");
    const LocationCase cases[] = {
        {"installed program", {}, prefix + QStringLiteral("/bin"), installedModule},
        {"installed program folder with a trailing slash",
         {},
         prefix + QStringLiteral("/bin/"),
         installedModule},
        {"program of the build tree",
         {},
         QStringLiteral(R14_BIN_DIR),
         QStringLiteral(R14_LIB_DIR "/libr14module.so")},
        {"build tree copied elsewhere",
         {},
         QStringLiteral("/home/planta/r14/bin"),
         QStringLiteral("/home/planta/r14/lib/libr14module.so")},
        {"module named on the command line",
         {QStringLiteral("--module"), QStringLiteral("/tmp/outro/libr14module.so")},
         prefix + QStringLiteral("/bin"),
         QStringLiteral("/tmp/outro/libr14module.so")},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments =
            QStringList{QStringLiteral("r14-host"), QStringLiteral("--connection"),
                        QStringLiteral("conexao.txt")} +
            c.options;
        EXPECT_EQ(parseHostArguments(arguments, c.programFolder).modulePath.toStdString(),
                  c.modulePath.toStdString());
    }
}

} // namespace

// r14-host: loads the R14 module as the ERP does and opens its report.
//
//   r14-host --connection FILE [--empresa N] [--modeless] [--module PATH] [--close-after MS]

#include "ConnectionSource.h"
#include "ErrorOutput.h"
#include "HostArguments.h"
#include "HostError.h"
#include "ModuleExports.h"
#include "ModuleLibrary.h"
#include "ModuleRun.h"
#include "forms/QtTextsInPortuguese.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

namespace {

HostStatus run(const HostArguments& arguments) {
    const QByteArray text = connectionText(arguments.connectionFile);
    const ModuleLibrary library(arguments.modulePath);
    return runModule(resolveExports(library), arguments, text);
}

} // namespace

int main(int argc, char* argv[]) {
    // The ERP's own user interface: the module finds this application and uses it.
    QApplication application(argc, argv);
    // The ERP's screens, Qt's dialogs among them, speak the plant's language.
    const forms::QtTextsInPortuguese qtTexts;
    // A machine without a locale of its own prints numbers and dates as the plant's
    // workstations do, in Brazilian Portuguese.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    HostArguments arguments;
    try {
        arguments = parseHostArguments(application.arguments(), application.applicationDirPath());
    } catch (const HostError& error) {
        printError(QByteArray(error.what()) + "\n(r14-host --help mostra as opções)");
        return BadArguments;
    }
    if (!arguments.help.isEmpty()) {
        std::fputs(arguments.help.toLocal8Bit().constData(), stdout);
        return Succeeded;
    }
    try {
        return run(arguments);
    } catch (const HostError& error) {
        printError(error.what());
        return Failed;
    }
}

/*
 * Drives one session with the module. useModule makes the calls in order and returns a status.
 * runModule wraps it so any exception is printed and LibExit still runs.
 */
#include "ModuleRun.h"

#include "ErrorOutput.h"
#include "HostArguments.h"
#include "ModuleExports.h"
#include "WindowCloser.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <memory>

namespace {

bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->isVisible(); });
}

HostStatus useModule(const ModuleExports& exports, const HostArguments& arguments,
                     const QByteArray& connectionText) {
    exports.syncDatabase(nullptr, nullptr, connectionText.constData());
    if (arguments.empresa)
        exports.setEmpresa(*arguments.empresa);
    if (!exports.openReport) {
        printError(QStringLiteral("o relatório R14 ainda não faz parte deste módulo "
                                  "(Ex_F_RMapeamentoExpedicaoQuartosV8 não é exportada).")
                       .toUtf8());
        return NoReport;
    }
    // The closer must exist before openReport, because a modal report returns only after its
    // windows close, and the closer's timer fires inside that loop.
    std::unique_ptr<WindowCloser> closer;
    if (arguments.closeAfter)
        closer = std::make_unique<WindowCloser>(*arguments.closeAfter);
    // The second argument is true for a modal run.
    exports.openReport(nullptr, !arguments.modeless);
    // A modeless window lives on in the host's event loop, as in the ERP's.
    if (arguments.modeless && anyWindowShown())
        QApplication::exec();
    return Succeeded;
}

} // namespace

HostStatus runModule(const ModuleExports& exports, const HostArguments& arguments,
                     const QByteArray& connectionText) {
    // The status stays Failed when useModule throws.
    HostStatus status = Failed;
    try {
        status = useModule(exports, arguments, connectionText);
    } catch (const std::exception& error) {
        printError(QByteArrayLiteral("erro no módulo: ") + error.what());
    } catch (...) {
        printError(QByteArrayLiteral("erro no módulo, sem mensagem."));
    }
    exports.exit();
    return status;
}

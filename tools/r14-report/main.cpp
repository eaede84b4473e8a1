// r14-report: the quarters shipment map without a desktop, made by the report window's own
// code on an offscreen screen.
//
//   r14-report --connection FILE --out PATH [--format pdf|png|dump|csv] [filters...]

#include "InputFiles.h"
#include "KnownCompany.h"
#include "PanelSettings.h"
#include "ReportArguments.h"
#include "ReportFiles.h"

#include "data/ConnectionFile.h"
#include "forms/Messages.h"
#include "forms/QtTextsInPortuguese.h"
#include "forms/SilentAbort.h"
#include "forms/Task.h"
#include "module/core/LoadedModule.h"
#include "module/core/SessionEntries.h"
#include "reportengine/layout/Paginator.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <exception>

namespace {

enum Status { Written = 0, Failed = 1, BadArguments = 2, NoData = 4 };

void printError(const QString& message) {
    const QByteArray line = QByteArrayLiteral("r14-report: ") + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

QString connectionText(const ReportRequest& request) {
    if (request.connectionFile.isEmpty())
        return QString::fromUtf8(qgetenv("R14_CONNECTION"));
    return data::readConnectionFile(request.connectionFile);
}

// Why the run stopped, as its last message said it: no data, dates given the wrong way
// round, a filter the window refuses as given (told in a warning), or something the user
// has to see to.
Status stopStatus(const forms::MessageHook& messages) {
    if (messages.requests().empty())
        return Failed;
    const forms::MessageRequest& last = messages.requests().back();
    printError(last.text);
    if (last.text == QStringLiteral("Não foi encontrado dados para a impressão do relatório!"))
        return NoData;
    if (last.text == QStringLiteral("Data de Abate Final maior do que a Data Abate Inicial !") ||
        last.kind == forms::MessageKind::Warning)
        return BadArguments;
    return Failed;
}

void write(TF_RMapeamentoExpedicaoQuartosV8& window, const ReportRequest& request,
           const InputFiles& inputs) {
    if (request.format == ReportFormat::Csv) {
        writeCsv(window.cds_Relatorio, request.out, inputs);
        return;
    }
    const reportengine::Document pages = window.GerarPaginas({});
    switch (request.format) {
    case ReportFormat::Pdf:
        writePdf(pages, request.out, inputs);
        break;
    case ReportFormat::Png:
        writePngPages(pages, request.out, inputs);
        break;
    case ReportFormat::Dump:
        writeDump(pages, request.out, inputs);
        break;
    case ReportFormat::Csv:
        break;
    }
}

Status run(const ReportRequest& request) {
    const QString text = connectionText(request);
    const InputFiles inputs(request.connectionFile, text);
    refuseOutputsOverInputs(request, inputs);
    boundary::LoadedModule module;
    // Nobody is at the screen: every message the window gives is kept and answered OK.
    const forms::MessageHook messages;
    boundary::connectSession(text);
    if (request.empresa) {
        refuseUnknownCompany(*request.empresa);
        boundary::setSessionCompany(*request.empresa);
    }
    TF_RMapeamentoExpedicaoQuartosV8 window;
    window.show();
    QCoreApplication::processEvents();
    fillPanel(window, request, messages);
    try {
        forms::runToEnd(window.PrepararRelatorio());
    } catch (const forms::SilentAbort&) {
        return stopStatus(messages);
    }
    write(window, request, inputs);
    return Written;
}

} // namespace

int main(int argc, char* argv[]) {
    // The report is drawn without a desktop, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const forms::QtTextsInPortuguese qtTexts;
    // A machine without a locale of its own prints numbers and dates as the plant's
    // workstations do, in Brazilian Portuguese.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ReportRequest request;
    try {
        const ParsedRequest parsed = parseReportArguments(application.arguments());
        if (!parsed.request) {
            std::fputs(parsed.help.toUtf8().constData(), stdout);
            return Written;
        }
        request = *parsed.request;
    } catch (const UsageError& error) {
        printError(QString::fromUtf8(error.what()) +
                   QStringLiteral("\n(r14-report --help mostra as opções)"));
        return BadArguments;
    }
    try {
        return run(request);
    } catch (const UsageError& error) {
        printError(QString::fromUtf8(error.what()));
        return BadArguments;
    } catch (const std::exception& error) {
        printError(QString::fromUtf8(error.what()));
        return Failed;
    }
}

// r14-report: the quarters shipment map without a desktop, made by the report window's own
// code on an offscreen screen.
//
//   r14-report --connection FILE --out PATH [--format pdf|png|dump|csv|xlsx] [filters...]
//   r14-report --connection FILE --printer QUEUE [--copies N] [filters...]
//   r14-report --printer

#include "InputFiles.h"
#include "KnownCompany.h"
#include "PanelSettings.h"
#include "QueuePrint.h"
#include "ReportArguments.h"
#include "ReportFiles.h"
#include "reportengine/output/PrintQueues.h"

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

void printTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void printError(const QString& message) {
    printTo(stderr, QStringLiteral("r14-report: ") + message + QLatin1Char('\n'));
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

QString counted(int count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The job's number is said, so a scheduled run's log finds it on the print server.
void sendToPrinter(TF_RMapeamentoExpedicaoQuartosV8& window, const ReportRequest& request) {
    const reportengine::Document pages = window.GerarPaginas({});
    const int job = printOnQueue(pages, request.printer, request.copies);
    printTo(
        stdout,
        QStringLiteral("Trabalho %1 enviado à impressora \"%2\": %3, %4.\n")
            .arg(job)
            .arg(request.printer,
                 counted(pages.pageCount(), QStringLiteral("página"), QStringLiteral("páginas")),
                 counted(request.copies, QStringLiteral("cópia"), QStringLiteral("cópias"))));
}

void write(TF_RMapeamentoExpedicaoQuartosV8& window, const ReportRequest& request,
           const InputFiles& inputs) {
    if (!request.printer.isEmpty()) {
        sendToPrinter(window, request);
        return;
    }
    if (request.format == ReportFormat::Csv) {
        writeCsv(window.cds_Relatorio, request.out, inputs);
        return;
    }
    if (request.format == ReportFormat::Xlsx) {
        writeXlsx(window.PrepararPlanilha(), request.out, inputs);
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
    case ReportFormat::Xlsx:
        break;
    }
}

Status listQueues() {
    printTo(stdout, reportengine::queueListing(reportengine::printQueues()));
    return Written;
}

Status run(const ReportRequest& request) {
    // A queue that would not print is told before the report is made.
    if (!request.printer.isEmpty())
        reportengine::refuseUnlessReady(reportengine::printQueue(request.printer));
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
    bool listing = false;
    try {
        const ParsedRequest parsed = parseReportArguments(application.arguments());
        if (!parsed.request && !parsed.listQueues) {
            printTo(stdout, parsed.help);
            return Written;
        }
        if (parsed.request)
            request = *parsed.request;
        listing = parsed.listQueues;
    } catch (const UsageError& error) {
        printError(QString::fromUtf8(error.what()) +
                   QStringLiteral("\n(r14-report --help mostra as opções)"));
        return BadArguments;
    }
    try {
        return listing ? listQueues() : run(request);
    } catch (const UsageError& error) {
        printError(QString::fromUtf8(error.what()));
        return BadArguments;
    } catch (const std::exception& error) {
        printError(QString::fromUtf8(error.what()));
        return Failed;
    }
}

#include "PrintDevice.h"

#include "CupsServer.h"
#include "FileInWriting.h"
#include "PdfSubsetNames.h"
#include "PrintQueues.h"
#include "QueueJob.h"
#include "WholePdf.h"

#include <QDir>
#include <QPrinter>
#include <optional>
#include <stdexcept>

namespace reportengine {

namespace {

PrintOutcome failed(const QString& why) {
    return {OutputResult::Failed, why};
}

// Qt gives a printer the PDF format and no file when the computer has no printer at all.
bool hasNoPrinter(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() &&
           (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty());
}

OutputResult paintOnPrinter(QPrinter& printer, const Document& document,
                            const OutputProgress& progress) {
    printer.setDocName(document.name);
    printer.setFullPage(true);
    setPaper(printer, document);
    const QPageRanges pages =
        printer.printRange() == QPrinter::AllPages ? QPageRanges() : printer.pageRanges();
    return paintPages(printer, document, pages, progress);
}

PrintOutcome cannotWrite(const QString& target, const QString& why) {
    return failed(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(target), why));
}

// The file is written beside its name and put in place once whole, its fonts named.
PrintOutcome printToFile(QPrinter& printer, const Document& document,
                         const OutputProgress& progress) {
    const QString target = printer.outputFileName();
    FileInWriting file(target);
    if (!file.failure().isEmpty())
        return cannotWrite(target, file.failure());
    printer.setOutputFileName(file.temporaryPath());
    const OutputResult result = paintOnPrinter(printer, document, progress);
    printer.setOutputFileName(target);
    if (result == OutputResult::Failed ||
        (result == OutputResult::Done && !isWholePdf(file.temporaryPath())))
        return cannotWrite(target, QStringLiteral("a gravação não terminou (disco cheio?); "
                                                  "libere espaço ou escolha outra pasta"));
    if (result == OutputResult::Cancelled)
        return {result, {}};
    // The printer has closed its file when its painter ended.
    nameSubsetFonts(file.temporaryPath());
    if (!file.putInPlace())
        return cannotWrite(target, file.failure());
    return {};
}

PrintOutcome notPrinted(const char* why) {
    return failed(
        QStringLiteral("Não foi possível imprimir o relatório: %1.").arg(QString::fromUtf8(why)));
}

// A queue that would hold the job (stopped) or refuse it is told before any page is drawn; the
// job counts as printed once the server has it.
PrintOutcome printOnQueue(QPrinter& printer, const Document& document,
                          const OutputProgress& progress) {
    const QString queue = printer.printerName();
    std::optional<QueueJob> job;
    try {
        refuseUnlessReady(printQueue(queue));
        job.emplace(queue);
    } catch (const std::runtime_error& notReady) {
        return notPrinted(notReady.what());
    }
    const OutputResult result = paintOnPrinter(printer, document, progress);
    // Qt sends the job as the painting ends and keeps the server's answer to itself; libcups
    // still holds it for this thread.
    const ipp_status_t sent = cupsLastError();
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (result == OutputResult::Failed)
        return failed(QStringLiteral("A impressora \"%1\" não aceitou o relatório. Verifique se "
                                     "ela está ligada e disponível, ou escolha outra impressora.")
                          .arg(queue));
    if (result == OutputResult::Cancelled)
        return {result, {}};
    try {
        if (sent > IPP_STATUS_OK_EVENTS_COMPLETE)
            throw std::runtime_error(queueRefused(queue, reason));
        return {OutputResult::Done, {}, job->confirm()};
    } catch (const std::runtime_error& refused) {
        return notPrinted(refused.what());
    }
}

} // namespace

PrintOutcome print(QPrinter& printer, const Document& document, const OutputProgress& progress) {
    if (hasNoPrinter(printer))
        return failed(QStringLiteral("Nenhuma impressora está disponível neste computador. "
                                     "Instale ou ligue uma impressora, ou escolha imprimir em "
                                     "arquivo (PDF) e informe o nome do arquivo."));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printToFile(printer, document, progress);
    return printOnQueue(printer, document, progress);
}

} // namespace reportengine

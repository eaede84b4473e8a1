#include "PrintDevice.h"

#include "FileInWriting.h"
#include "PdfWriter.h"
#include "PrintQueues.h"
#include "QueueJob.h"
#include "QueueSend.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>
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

QPageRanges chosenRanges(const QPrinter& printer) {
    return printer.printRange() == QPrinter::AllPages ? QPageRanges() : printer.pageRanges();
}

PrintOutcome cannotWrite(const QString& target, const QString& why) {
    return failed(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(target), why));
}

// The file is written beside its name by the engine's PDF writer and put in place once whole.
PrintOutcome printToFile(QPrinter& printer, const Document& document,
                         const OutputProgress& progress) {
    const QString target = printer.outputFileName();
    FileInWriting file(target);
    if (!file.failure().isEmpty())
        return cannotWrite(target, file.failure());
    const OutputResult result = writePdf(file.temporaryPath(), document,
                                         chosenPages(document, chosenRanges(printer)), progress);
    if (result == OutputResult::Failed)
        return cannotWrite(target, QStringLiteral("a gravação não terminou (disco cheio?); "
                                                  "libere espaço ou escolha outra pasta"));
    if (result == OutputResult::Cancelled)
        return {result, {}};
    if (!file.putInPlace())
        return cannotWrite(target, file.failure());
    return {};
}

PrintOutcome notPrinted(const char* why) {
    return failed(
        QStringLiteral("Não foi possível imprimir o relatório: %1.").arg(QString::fromUtf8(why)));
}

// The queue gets the same PDF a file would, written to a temporary file that goes once the
// server has taken its copy; the server's filters make of it what the printer takes. A queue
// that would hold the job (stopped) or refuse it is told before the PDF is written, and the
// job counts as printed once the server keeps it.
PrintOutcome printOnQueue(const QPrinter& printer, const Document& document,
                          const OutputProgress& progress) {
    const QString queue = printer.printerName();
    try {
        refuseUnlessReady(printQueue(queue));
    } catch (const std::runtime_error& notReady) {
        return notPrinted(notReady.what());
    }
    const auto cannotWriteJob = [&queue](const QString& reason) {
        return failed(
            QStringLiteral("A impressora \"%1\" não aceitou o relatório (%2). Verifique "
                           "se ela está ligada e disponível, ou escolha outra impressora.")
                .arg(queue, reason));
    };
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/r14-XXXXXX.pdf"));
    if (!pdf.open())
        return cannotWriteJob(pdf.errorString());
    pdf.close();
    const OutputResult result =
        writePdf(pdf.fileName(), document, chosenPages(document, chosenRanges(printer)), progress);
    if (result == OutputResult::Failed)
        return cannotWriteJob(QStringLiteral("o arquivo do trabalho não pôde ser gravado em %1")
                                  .arg(QDir::toNativeSeparators(QDir::tempPath())));
    if (result == OutputResult::Cancelled)
        return {result, {}};
    const SentJob sent = sendToQueue(printer, pdf.fileName(), document.name);
    try {
        if (sent.id == 0)
            throw std::runtime_error(queueRefused(queue, sent.failure));
        confirmKept(queue, sent.id);
        return {OutputResult::Done, {}, sent.id};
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
    printer.setDocName(document.name);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printToFile(printer, document, progress);
    return printOnQueue(printer, document, progress);
}

} // namespace reportengine

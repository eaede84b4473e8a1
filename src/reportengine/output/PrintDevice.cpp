#include "PrintDevice.h"

#include "FileInWriting.h"
#include "PdfWriter.h"

#include <QDir>
#include <QPrinter>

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

OutputResult paintOnPrinter(QPrinter& printer, const Document& document,
                            const OutputProgress& progress) {
    printer.setDocName(document.name);
    printer.setFullPage(true);
    setPaper(printer, document);
    return paintPages(printer, document, chosenRanges(printer), progress);
}

PrintOutcome cannotWrite(const QString& target, const QString& why) {
    return failed(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                      .arg(QDir::toNativeSeparators(target), why));
}

// The file is written beside its name by the engine's PDF writer and put in place once whole.
PrintOutcome printToFile(QPrinter& printer, const Document& document,
                         const OutputProgress& progress) {
    printer.setDocName(document.name);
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

} // namespace

PrintOutcome print(QPrinter& printer, const Document& document, const OutputProgress& progress) {
    if (hasNoPrinter(printer))
        return failed(QStringLiteral("Nenhuma impressora está disponível neste computador. "
                                     "Instale ou ligue uma impressora, ou escolha imprimir em "
                                     "arquivo (PDF) e informe o nome do arquivo."));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printToFile(printer, document, progress);
    const OutputResult result = paintOnPrinter(printer, document, progress);
    if (result == OutputResult::Failed)
        return failed(QStringLiteral("A impressora \"%1\" não aceitou o relatório. Verifique se "
                                     "ela está ligada e disponível, ou escolha outra impressora.")
                          .arg(printer.printerName()));
    return {result, {}};
}

} // namespace reportengine

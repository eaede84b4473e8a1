#include "QueuePrint.h"

#include "reportengine/output/PrintDevice.h"

#include <QPrinter>
#include <stdexcept>

int printOnQueue(const reportengine::Document& pages, const QString& queue, int copies) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    // Qt keeps the default printer, or writes a PDF file, when it does not see the one named.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != queue)
        throw std::runtime_error(
            QStringLiteral("a impressora \"%1\" não aparece entre as impressoras deste computador")
                .arg(queue)
                .toStdString());
    printer.setCopyCount(copies);
    const reportengine::PrintOutcome printed = reportengine::print(printer, pages);
    if (printed.result != reportengine::OutputResult::Done)
        throw std::runtime_error(printed.failure.toStdString());
    return printed.job;
}

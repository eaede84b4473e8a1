/*
 * Two message helpers around printing: a notice when the system lists no printers, and an error
 * box showing the failure text of a print whose result is Failed.
 */
#include "ReportPrinting.h"

#include "Messages.h"
#include "reportengine/output/PrintDevice.h"

#include <QPrinterInfo>

namespace forms {

void noticeWhenNoPrinter(QWidget* window) {
    // Any installed printer skips the notice.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return;
    showInformation(window, QStringLiteral("Nenhuma impressora está instalada neste computador: "
                                           "o relatório só pode ser gravado em arquivo PDF. "
                                           "Escolha o arquivo na janela de impressão, ou instale "
                                           "uma impressora e imprima de novo."));
}

void tellPrintFailure(QWidget* window, const reportengine::PrintOutcome& printed) {
    if (printed.result == reportengine::OutputResult::Failed)
        showError(window, printed.failure);
}

} // namespace forms

/*
 * Builds the PDF entry of the preview's export choices: its caption, file filter and suffix, and a
 * prepare step that returns the writer. The writer shares ownership of the pages, draws them to
 * the chosen path, and reports each page through say.
 */
#include "PreviewPdfExport.h"

#include "reportengine/output/PdfDevice.h"

#include <stdexcept>

namespace forms {

PreviewExport pdfExport(std::shared_ptr<const reportengine::Document> pages) {
    PreviewExport pdf;
    pdf.caption = QStringLiteral("PDF");
    pdf.filter = QStringLiteral("Arquivo PDF (*.pdf)");
    pdf.suffix = QStringLiteral("pdf");
    pdf.prepare = [pages] {
        return [pages](const QString& path, const std::function<void(const QString&)>& say,
                       const std::atomic<bool>& stop) {
            const auto sent = [&](int done, int total) {
                say(QStringLiteral("Exportando o relatório: página %1 de %2").arg(done).arg(total));
                // The callback answers whether to go on: false once the stop flag is set.
                return !stop;
            };
            // Only a Failed result throws; any other result ends quietly.
            if (reportengine::PdfDevice(path).draw(*pages, sent) ==
                reportengine::OutputResult::Failed)
                throw std::runtime_error(
                    QStringLiteral("a gravação não terminou (disco cheio?); libere espaço ou "
                                   "escolha outra pasta")
                        .toStdString());
        };
    };
    return pdf;
}

} // namespace forms

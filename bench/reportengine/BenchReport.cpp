// The report engine on the peers' benchmark: the same grouped report over the same data,
// timed phase by phase in one process.
// usage: QT_QPA_PLATFORM=offscreen bench_reportengine data.csv out.pdf
// [full|pdf|preview|preview_events]
//        [preview_dpi]
//   full:    the PDF and then every page drawn as a preview image, the work of qt_floor
//   pdf:     the PDF only, the work of the other peers
//   preview: no PDF; the report generated into a page viewer as the preview window does
//   preview_events: the same with an empty before-print event on every band
#include "CsvDataSet.h"
#include "GroupedReport.h"
#include "PreviewBench.h"
#include "reportengine/layout/Paginator.h"
#include "reportengine/model/Report.h"
#include "reportengine/output/PdfDevice.h"
#include "reportengine/render/RasterDevice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

using namespace reportengine;

enum class Mode { Full, Pdf, Preview, PreviewEvents };

const QDateTime printedAt(QDate(2024, 4, 1), QTime(6, 0));

double millis(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

int run(const QString& csv, const QString& pdf, Mode mode, int dpi) {
    QElapsedTimer timer;
    timer.start();
    bench::CsvDataSet data(csv);
    const double loadMs = millis(timer);

    Report report;
    bench::buildGroupedReport(report);
    if (mode == Mode::Preview || mode == Mode::PreviewEvents) {
        std::printf("load_ms=%.0f\n", loadMs);
        return bench::runPreview(report, data, printedAt, mode == Mode::PreviewEvents);
    }
    // The preview shows the first page as soon as it is finished: drawing it here, on the
    // page being built, measures what the user waits for.
    double firstPageMs = 0;
    PaginateOptions options;
    options.printedAt = printedAt;
    options.pageFinished = [&](const Document& document, int pageIndex) {
        if (pageIndex != 0)
            return;
        RasterDevice(document, dpi).draw(document.page(0));
        firstPageMs = millis(timer);
    };
    timer.restart();
    const Document document = paginate(report, data, options);
    const double paginationMs = millis(timer);

    timer.restart();
    if (PdfDevice(pdf).draw(document) != OutputResult::Done) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pdf));
        return 1;
    }
    const double pdfMs = millis(timer);

    const int pages = document.pageCount();
    const int rows = data.recordCount();
    std::printf("rows=%d pages=%d load_ms=%.0f\n", rows, pages, loadMs);
    std::printf("pagination: %.0f ms  %.0f rows/s  first page on screen after %.1f ms\n",
                paginationMs, rows * 1000.0 / paginationMs, firstPageMs);
    std::printf("pdf:        %.0f ms  %.0f pages/s  %lld bytes\n", pdfMs, pages * 1000.0 / pdfMs,
                QFileInfo(pdf).size());
    if (mode != Mode::Full)
        return 0;

    timer.restart();
    RasterDevice raster(document, dpi);
    for (const auto& page : document.pages)
        raster.draw(*page);
    const double rasterMs = millis(timer);
    std::printf("raster:     %.0f ms  %.2f ms/page  (%dx%d px @%d dpi)\n", rasterMs,
                rasterMs / qMax(1, pages), raster.pageSize().width(), raster.pageSize().height(),
                dpi);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s data.csv out.pdf [full|pdf|preview|preview_events] [preview_dpi]\n",
                     argv[0]);
        return 2;
    }
    const char* mode = argc > 3 ? argv[3] : "full";
    try {
        return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                   std::strcmp(mode, "pdf") == 0              ? Mode::Pdf
                   : std::strcmp(mode, "preview") == 0        ? Mode::Preview
                   : std::strcmp(mode, "preview_events") == 0 ? Mode::PreviewEvents
                                                              : Mode::Full,
                   argc > 4 ? std::atoi(argv[4]) : 96);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

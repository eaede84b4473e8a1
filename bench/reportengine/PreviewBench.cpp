#include "PreviewBench.h"

#include "dbaccess/DataSet.h"
#include "reportengine/layout/Paginator.h"
#include "reportengine/model/Report.h"
#include "reportengine/viewer/PageThumbnails.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QScrollBar>
#include <cstdio>

namespace bench {

namespace {

using namespace reportengine;

// The peak resident memory of this process, in MiB, as the kernel counts it.
long peakMebibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    }
    return -1;
}

// Pages forward one by one from the first, then back to it, each drawn as on screen: going
// forward draws every page, going back shows the images kept.
void pageForthAndBack(PageViewer& viewer, int pages) {
    QElapsedTimer timer;
    const int drawnBefore = viewer.pagesDrawn();
    timer.start();
    for (int page = 2; page <= pages; ++page) {
        viewer.gotoPage(page);
        viewer.viewport()->grab();
    }
    const double forthMs = timer.nsecsElapsed() / 1e6;
    const int drawnForth = viewer.pagesDrawn() - drawnBefore;
    timer.restart();
    for (int page = pages - 1; page >= 1; --page) {
        viewer.gotoPage(page);
        viewer.viewport()->grab();
    }
    const double backMs = timer.nsecsElapsed() / 1e6;
    std::printf("paging:     forth %.2f ms/page (%d drawn)  back %.2f ms/page (%d drawn, %d "
                "kept, %lld KiB)  peak %ld MiB\n",
                forthMs / (pages - 1), drawnForth, backMs / (pages - 1),
                viewer.pagesDrawn() - drawnBefore - drawnForth, viewer.pageImages().count(),
                viewer.pageImages().bytes() / 1024, peakMebibytes());
}

// Scrolls the thumbnail strip from the first page to the last, a window's height at a
// time, as the reader who drags through a month of shipments.
void scrollThumbnails(PageThumbnails& strip) {
    QScrollBar* vertical = strip.verticalScrollBar();
    const int drawnBefore = strip.picturesDrawn();
    QElapsedTimer timer;
    timer.start();
    for (vertical->setValue(0);; vertical->setValue(vertical->value() + vertical->pageStep())) {
        strip.viewport()->grab();
        if (vertical->value() == vertical->maximum())
            break;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    const int drawn = strip.picturesDrawn() - drawnBefore;
    std::printf("thumbnails: %d drawn in %.0f ms, %.2f ms each; %d kept, %lld KiB  peak %ld "
                "MiB\n",
                drawn, ms, ms / qMax(1, drawn), strip.pictures().count(),
                strip.pictures().bytes() / 1024, peakMebibytes());
}

} // namespace

int runPreview(Report& report, dbaccess::DataSet& data, const QDateTime& printedAt,
               bool bandEvents) {
    int events = 0; // counted on the viewer's thread, where they run
    if (bandEvents) {
        for (Band* band : report.bands())
            band->beforePrint = [&events] { ++events; };
    }
    // The viewer with the thumbnails beside it, as the preview window shows them.
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    PageViewer& viewer = *new PageViewer(&window); // owned by the window
    auto* strip = new PageThumbnails(&viewer, &window);
    row->addWidget(strip);
    row->addWidget(&viewer, 1);
    // Laid out as shown, though not shown: grabbing draws it as the screen would.
    window.resize(900 + strip->width(), 1200);
    row->activate();
    auto* generation = new PreviewGeneration(&viewer);
    QElapsedTimer timer;
    double firstPageMs = 0;
    QObject::connect(&viewer, &PageViewer::pageChanged, [&](int page) {
        if (page == 1 && firstPageMs == 0) {
            window.grab(); // drawn as it is on screen, the first thumbnails beside the page
            firstPageMs = timer.nsecsElapsed() / 1e6;
        }
    });
    QEventLoop loop;
    QObject::connect(generation, &PreviewGeneration::finished, &loop, &QEventLoop::quit);
    QString error;
    QObject::connect(generation, &PreviewGeneration::failed,
                     [&](const QString& message) { error = message; });

    timer.start();
    generation->start([&](const PaginateOptions& options) {
        PaginateOptions dated = options;
        dated.printedAt = printedAt;
        return paginate(report, data, dated);
    });
    loop.exec();
    const double generationMs = timer.nsecsElapsed() / 1e6;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("rows=%d pages=%d before-print events=%d\n", data.recordCount(), viewer.pageCount(),
                events);
    std::printf("preview:    %.0f ms  first page on screen after %.1f ms  peak %ld MiB\n",
                generationMs, firstPageMs, peakMebibytes());
    pageForthAndBack(viewer, qMin(viewer.pageCount(), 50));
    scrollThumbnails(*strip);
    return 0;
}

} // namespace bench

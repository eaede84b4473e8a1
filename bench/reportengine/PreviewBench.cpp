#include "PreviewBench.h"

#include "dbaccess/DataSet.h"
#include "reportengine/layout/Paginator.h"
#include "reportengine/model/Report.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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

} // namespace

int runPreview(Report& report, dbaccess::DataSet& data, const QDateTime& printedAt,
               bool bandEvents) {
    int events = 0; // counted on the viewer's thread, where they run
    if (bandEvents) {
        for (Band* band : report.bands())
            band->beforePrint = [&events] { ++events; };
    }
    PageViewer viewer;
    viewer.resize(900, 1200);
    auto* generation = new PreviewGeneration(&viewer);
    QElapsedTimer timer;
    double firstPageMs = 0;
    QObject::connect(&viewer, &PageViewer::pageChanged, [&](int page) {
        if (page == 1 && firstPageMs == 0) {
            viewer.grab(); // drawn as it is on screen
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
    return 0;
}

} // namespace bench

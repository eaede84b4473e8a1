/*
 * Runs a print as two background steps, awaited in turn. First the pages are made, with
 * cancellation, progress and band events sent to the window's thread. Then the printer is chosen
 * and the pages are sent. Each step shares a stop flag with its cancel action, and the coroutine
 * frame keeps these locals alive across each co_await.
 */
#include "ReportPrintJob.h"

#include "BackgroundWork.h"
#include "ReportPrinting.h"
#include "Task.h"
#include "reportengine/layout/Paginator.h"
#include "reportengine/output/PrintDialog.h"
#include "reportengine/viewer/OwnerThreadCall.h"

#include <QPrinter>
#include <QWidget>
#include <atomic>

namespace forms {

namespace {

// A month runs to thousands of pages: they go to the printer or the PDF file beside the
// window, which says how many have gone and lets the user stop.
Task sendPages(QWidget* window, const reportengine::Document& pages, int currentPage) {
    QPrinter printer(QPrinter::HighResolution);
    // When choosePrinter returns false, the task ends with nothing printed and no message.
    if (!reportengine::choosePrinter(window, printer, pages))
        co_return;
    std::atomic<bool> stop = false;
    reportengine::PrintOutcome sent;
    BackgroundWork printing(
        window, QStringLiteral("Imprimindo o relatório..."),
        [&](const ProgressText& say) {
            sent = reportengine::printChosen(printer, pages, currentPage, [&](int done, int total) {
                say(QStringLiteral("Imprimindo o relatório: página %1 de %2").arg(done).arg(total));
                // The callback answers false once stop is set.
                return !stop;
            });
        },
        [&stop] { stop = true; });
    co_await printing;
    // Runs after the background work has ended, so sent holds its final outcome.
    tellPrintFailure(window, sent);
}

} // namespace

Task printReport(QWidget* window, PageMaker makePages, int currentPage) {
    // Told before the pages are made, so the user learns early that only PDF is possible.
    noticeWhenNoPrinter(window);
    std::atomic<bool> stop = false;
    reportengine::Document pages;
    BackgroundWork making(
        window, QStringLiteral("Gerando as páginas do relatório..."),
        [&](const ProgressText& say) {
            reportengine::PaginateOptions options;
            options.cancel = &stop;
            options.progress = [&say](int done, int total) {
                say(QStringLiteral("Gerando as páginas do relatório: %1 de %2 linhas")
                        .arg(done)
                        .arg(total));
            };
            options.eventRunner = [window, &stop](const std::function<void()>& event) {
                // Each band event runs on the window's thread, with the stop flag passed along.
                reportengine::callOnOwnerThread(window, event, stop);
            };
            pages = makePages(options);
        },
        [&stop] { stop = true; });
    co_await making;
    // pages lives in this frame, so it outlives the awaited sendPages.
    co_await sendPages(window, pages, currentPage);
}

} // namespace forms

#pragma once

#include "reportengine/layout/Paginator.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace reportengine {

class PageViewer;

// Paginates on a worker thread and feeds a viewer as pages are finished: the first page is
// on screen while the rest are still being made, and the reader can page through the pages
// done so far. The report and its data belong to the worker until `finished`, except in the
// report's before-print events: those run on this object's thread (the viewer's) while the
// worker waits, so they may use the window's widgets and its database connection. An event
// must not delete this object or the viewer outright (deleteLater does): the deletion would
// wait for the worker, which waits for the event.
class PreviewGeneration : public QObject {
    Q_OBJECT
public:
    // Makes the document, passing `options` on to the paginator.
    using Generate = std::function<Document(const PaginateOptions& options)>;

    // Becomes the viewer's way to regenerate: the viewer's regenerate() runs the last
    // generation again.
    explicit PreviewGeneration(PageViewer* viewer);
    // Stops a generation still running and waits for its thread.
    ~PreviewGeneration() override;

    // Stops any generation still running, then starts this one.
    void start(Generate generate);
    // Asks the running generation to stop; the pages finished so far stay on screen. A stop
    // that finds an event still waiting for this thread drops the event and the last patch
    // of the page counts: the pages shown keep the counts known when they were made.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void finished(bool cancelled);
    // The generation threw; the message is the error's text. The viewer then shows no page.
    void failed(const QString& message);

private:
    void stopWorker();
    void pageFinished(int run, const Document& document, int pageIndex);
    void complete(int run, std::shared_ptr<const Document> document, bool cancelled,
                  const QString& error);

    PageViewer* m_viewer;
    std::thread m_worker;
    std::atomic<bool> m_cancel = false;
    bool m_running = false;
    int m_run = 0; // tells pages of an abandoned run from those of the current one
    Generate m_generate;
    std::shared_ptr<Document> m_shown;
};

} // namespace reportengine

#pragma once

#include "reportengine/fill/EventRunner.h"
#include "reportengine/page/PageModel.h"

#include <QDateTime>
#include <atomic>
#include <functional>
#include <memory>

namespace dbaccess {
class DataSet;
}

namespace reportengine {

class Report;

struct PaginateOptions {
    // The printing date and time shown by date-time variables; now when not set.
    QDateTime printedAt;
    // Called now and then with the records printed so far and the records in all.
    std::function<void(int done, int total)> progress;
    // Called as each page is finished, so a viewer can show the first pages early. The
    // page is final except for the page count in "Página N de M", patched at the end.
    std::function<void(const Document& document, int pageIndex)> pageFinished;
    // Set from any thread to stop; the pages finished so far are kept.
    const std::atomic<bool>* cancel = nullptr;
    // Runs every before-print event (the report's, its bands', its sub-reports' bands') and
    // the last patch of the page counts into pages already handed to pageFinished, so a
    // reader of those pages on the owner's thread never sees one change under it. Empty:
    // all of it runs on the paginating thread.
    EventRunner eventRunner;
};

// Fills a report over its data set and breaks it into pages in one forward pass, then
// patches the page counts. Never spins the event loop: run it on a worker thread, or
// call it directly and let the callbacks report.
class Paginator {
public:
    Paginator(Report& report, dbaccess::DataSet& data, PaginateOptions options = {});
    ~Paginator();

    Document run();
    bool wasCancelled() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

inline Document paginate(Report& report, dbaccess::DataSet& data, PaginateOptions options = {}) {
    return Paginator(report, data, std::move(options)).run();
}

} // namespace reportengine

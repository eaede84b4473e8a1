#pragma once

#include <QDateTime>

namespace dbaccess {
class DataSet;
}

namespace reportengine {
class Report;
}

namespace bench {

// The preview as the user gets it: the report generated on the preview's worker thread
// into a page viewer with its thumbnails beside it, timed until the first page is on screen
// and until the last is made, with the process's peak memory at the end (pages held by the
// viewer and the paginator). Then the reader pages forth and back through the first 50
// pages and scrolls the thumbnails through the whole document, each with the peak after.
// With `bandEvents`, every band has a before-print event that only counts, as the module's reports
// have handlers: each is a round trip from the worker to the viewer's thread.
int runPreview(reportengine::Report& report, dbaccess::DataSet& data, const QDateTime& printedAt,
               bool bandEvents);

} // namespace bench

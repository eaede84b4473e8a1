#pragma once

#include <functional>

class QWidget;

namespace reportengine {
struct Document;
struct PaginateOptions;
} // namespace reportengine

namespace forms {

class Task;

// Makes the report's pages; the report's band handlers run through the options' event runner.
using PageMaker = std::function<reportengine::Document(const reportengine::PaginateOptions&)>;

// The report's print job, from its window or from its preview alike: the pages made anew beside
// `window` (the band handlers run again on its thread, so the emission time is the print's and
// the legend is read again), the printer chosen, the pages sent; each step says how far it has
// got and may be stopped. `currentPage` is what the print dialog's "current page" prints. A
// failure is told in the error box; a stop says nothing.
Task printReport(QWidget* window, PageMaker makePages, int currentPage);

} // namespace forms

#pragma once

#include "KeptRange.h"
#include "OpenGroups.h"
#include "PageWriter.h"
#include "Paginator.h"
#include "reportengine/data/DataCursor.h"
#include "reportengine/fill/BandFiller.h"
#include "reportengine/fill/FontTable.h"
#include "reportengine/fill/TextMeasurer.h"
#include "reportengine/fill/Totals.h"
#include "reportengine/model/Report.h"

namespace reportengine {

class Paginator::Private {
public:
    Private(Report& report, dbaccess::DataSet& data, PaginateOptions options);

    void run();

    // Groups: headers outermost first, footers innermost first.
    void openGroups(std::size_t level);
    void closeGroups(std::size_t level);

    // Bands and fragments onto pages.
    void printBand(const Band& band);
    void place(const Fragment& fragment);
    void placeSplitting(Fragment fragment);
    void moveKeptRange();

    // Pages: opened when something needs a place, so a break at the very end never
    // leaves a blank page.
    void requestNewPage();
    void ensurePage();
    void newPage(std::size_t reprintLimit);
    void closePage();
    void finish();

    bool cancelRequested() const;
    void reportProgress(int done);

    Report& report;
    PaginateOptions options;
    Document document;
    DataCursor cursor;
    FontTable fonts;
    TextMeasurer measurer{fonts};
    Totals totals;
    FillContext context;
    BandFiller filler{context};
    BandFiller pageFiller{context}; // page bands fill while a body band waits to be placed
    PageWriter writer;
    OpenGroups openGroupsState;
    KeptRange kept;
    std::vector<int> groupInstances;
    Fragment band;
    Fragment pageBand;
    bool pageRequested = false;
    std::ptrdiff_t footerLevel = -1;
    bool cancelled = false;
};

} // namespace reportengine

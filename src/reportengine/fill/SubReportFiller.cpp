/*
 * Fills a sub-report in a copy of the band's context that has its own left offset, totals and
 * cursor. It prints the title, one detail per record and the summary into out one below another,
 * with a break point at each boundary between bands.
 */
#include "SubReportFiller.h"

#include "BandFiller.h"
#include "Totals.h"
#include "reportengine/data/DataCursor.h"
#include "reportengine/model/SubReport.h"

#include <optional>

namespace reportengine {

// A sub-report divides between pages only between its bands; one kept together that fits
// on a page offers no place to divide at all.
void fillSubReport(const SubReport& subReport, const FillContext& context, Fragment& out) {
    out.clear();
    // Working on a copy leaves the caller's totals and cursor untouched; the cursor lives in a
    // local optional, so the copy's pointer is valid only inside this call.
    FillContext child = context;
    child.bandLeft = context.bandLeft + subReport.left();
    Totals totals;
    for (const Band* band : {&subReport.title(), &subReport.detail(), &subReport.summary()})
        totals.collect(*band);
    child.totals = &totals;
    std::optional<DataCursor> cursor;
    if (subReport.dataSet() && subReport.dataSet()->isActive())
        child.cursor = &cursor.emplace(*subReport.dataSet());
    else
        child.cursor = nullptr;

    BandFiller filler(child);
    Fragment piece;
    auto print = [&](const Band& band) {
        filler.fill(band, piece);
        // A band that prints nothing adds no height and no break point.
        if (piece.height == 0 && piece.isEmpty())
            return;
        // No break point is added at offset 0, so the first printed band starts without one.
        if (out.height > 0)
            out.breakPoints.push_back(out.height);
        out.append(piece, out.height);
        out.height += piece.height;
    };
    print(subReport.title());
    if (cursor && cursor->rowCount() > 0) {
        for (cursor->first();; cursor->next()) {
            // The record is accumulated before its detail prints, so the detail's calcs already
            // include the current row.
            totals.accumulate(*cursor);
            print(subReport.detail());
            if (!cursor->hasNext())
                break;
        }
    }
    print(subReport.summary());
    // A kept-together sub-report taller than an empty page keeps its band boundaries, because it
    // has to divide anyway.
    if (subReport.keepTogether() && out.height <= context.pageBodyHeight)
        out.breakPoints.clear();
}

} // namespace reportengine

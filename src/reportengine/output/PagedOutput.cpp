/*
 * Sets a device's paper from the document and draws the chosen pages with one QPainter and one
 * PagePainter, opening a new device page before each page after the first and reporting progress
 * after each.
 */
#include "PagedOutput.h"

#include "reportengine/render/PagePainter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace reportengine {

void setPaper(QPagedPaintDevice& device, const Document& document) {
    // Document sizes are divided by 1000 to give millimetres: a width of 210000 gives 210 mm.
    const QPageSize paper(QSizeF(document.pageWidth / 1000.0, document.pageHeight / 1000.0),
                          QPageSize::Millimeter);
    device.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
}

OutputResult paintPages(QPagedPaintDevice& device, const Document& document,
                        const QPageRanges& pages, const OutputProgress& progress) {
    std::vector<const Page*> chosen;
    for (const auto& page : document.pages) {
        // Pages are chosen in document order by their own number, not by their position.
        if (pages.isEmpty() || pages.contains(page->number))
            chosen.push_back(page.get());
    }
    QPainter painter;
    if (!painter.begin(&device))
        return OutputResult::Failed;
    PagePainter pagePainter(document);
    const int total = int(chosen.size());
    for (int done = 0; done < total; ++done) {
        // The first page is the one begin() opened.
        if (done > 0 && !device.newPage()) {
            // Ending the painter before returning closes the device's output.
            painter.end();
            return OutputResult::Failed;
        }
        pagePainter.paint(painter, *chosen[done]);
        if (progress && !progress(done + 1, total)) {
            painter.end();
            return OutputResult::Cancelled;
        }
    }
    // With no page chosen, begin and end still run and the result is Done when end succeeds.
    return painter.end() ? OutputResult::Done : OutputResult::Failed;
}

} // namespace reportengine

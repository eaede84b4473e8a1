#pragma once

#include "OutputProgress.h"
#include "reportengine/page/PageModel.h"

#include <QPageRanges>
#include <QString>
#include <vector>

namespace reportengine {

// Writes pages of a document as a PDF file of the engine's own making, at the pace the
// engine makes pages: each page drawn from the page model straight into PDF's operators and
// written out compressed, the fonts embedded at the end as subsets of the glyphs the pages
// show, with their letters so that the text is searched and copied as printed. The paper is
// the document's, its name the PDF's title.
// Writes to `path` directly; the caller puts it in place. False on any failure.
OutputResult writePdf(const QString& path, const Document& document,
                      const std::vector<const Page*>& pages, const OutputProgress& progress = {});

// The pages of the document in the chosen ranges (numbers counted from 1; empty ranges mean
// every page), in order.
std::vector<const Page*> chosenPages(const Document& document, const QPageRanges& ranges);

} // namespace reportengine

#pragma once

#include "reportengine/page/PageModel.h"

#include <QPageRanges>
#include <functional>

class QPagedPaintDevice;

namespace reportengine {

// Told after each page that went out; answering false stops the output there.
using OutputProgress = std::function<bool(int pagesDone, int pagesToDo)>;

enum class OutputResult { Done, Cancelled, Failed };

// Sets the device's page to the document's paper with no margins, so page coordinates
// are measured from the paper's corner on every device.
void setPaper(QPagedPaintDevice& device, const Document& document);

// Draws the chosen pages (numbers counted from 1; empty ranges mean every page) of the
// document onto a PDF writer or printer, one device page per document page.
OutputResult paintPages(QPagedPaintDevice& device, const Document& document,
                        const QPageRanges& pages, const OutputProgress& progress);

} // namespace reportengine

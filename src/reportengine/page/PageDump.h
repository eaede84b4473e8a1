#pragma once

#include "PageModel.h"

#include <QStringList>

namespace reportengine {

// A readable record of a page model, one line per primitive in paint order, lengths in
// millimetres from the paper's top-left corner:
//   p1 text 12.700,6.967 11.740x3.704 8pt b center "Câmara"
//   p1 rect 0.000,17.198 197.300x32.247 fill=#eeeeee border=none
//   p1 line 6.350,10.000-203.650,10.000 0.265
//   p1 image 6.350,6.484 48.948x16.404 120x40px
// Text flags: b bold, i italic, auto for a text not clipped to its box; line breaks show
// as \n. Tests compare it with the expected text, so a failure shows what moved.
QStringList dumpPage(const Document& document, int pageIndex);
QStringList dumpDocument(const Document& document);

} // namespace reportengine

#pragma once

#include "reportengine/page/PageModel.h"

#include <QImage>
#include <QString>

// Pages of two PDFs compared as a reader shows them.
namespace reportengine::testing {

// The document as Qt's PDF writer draws it through the engine's painter, as PDFs were
// written before the engine had a writer of its own.
void writeQtPdf(const Document& document, const QString& pdf);

// One page (counted from 1) of a PDF as pdftoppm draws it; a null image when it cannot.
QImage renderedPdfPage(const QString& pdf, int page, int dotsPerInch);

// How many pixels of `a` no anti-aliasing explains. An edge drawn a fraction of a pixel apart
// blends into its neighbours differently: a pixel is explained when each picture's value
// there lies within the values the other has around it (its 3 × 3 neighbourhood), or when the
// ink of that neighbourhood is nearly the same in both, however it is shared among its pixels.
// Pictures of different sizes differ in every pixel.
qint64 pixelsBeyondAntiAliasing(const QImage& a, const QImage& b);

} // namespace reportengine::testing

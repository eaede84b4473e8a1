#pragma once

#include <QImage>
#include <QString>

// Pages of two PDFs compared as a reader shows them.
namespace reportengine::testing {

// One page (counted from 1) of a PDF as pdftoppm draws it; a null image when it cannot.
QImage renderedPdfPage(const QString& pdf, int page, int dotsPerInch);

// How many pixels of `a` no anti-aliasing explains: a pixel is explained when each picture's
// value there lies within the values the other has around it (its 3 × 3 neighbourhood),
// `slack` levels of grey aside, as an edge drawn a fraction of a pixel apart blends into its
// neighbours. Pictures of different sizes differ in every pixel.
qint64 pixelsBeyondAntiAliasing(const QImage& a, const QImage& b, int slack);

} // namespace reportengine::testing

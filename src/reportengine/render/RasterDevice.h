#pragma once

#include "PagePainter.h"

#include <QImage>
#include <QSize>

namespace reportengine {

// Draws pages as images at a chosen resolution: the on-screen preview and the tests.
class RasterDevice {
public:
    RasterDevice(const Document& document, int dotsPerInch,
                 int shapedLinesPerFont = ShapedTextCache::DefaultLinesPerFont);

    int dotsPerInch() const { return m_dotsPerInch; }
    void setDotsPerInch(int dotsPerInch);
    // Size in pixels of a page of the document at the current resolution.
    QSize pageSize() const;
    QImage draw(const Page& page);

private:
    const Document& m_document;
    PagePainter m_painter;
    int m_dotsPerInch;
};

} // namespace reportengine

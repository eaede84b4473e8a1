#pragma once

#include "ShapedTextCache.h"
#include "TextPlacement.h"
#include "reportengine/page/PageModel.h"

class QPainter;

namespace reportengine {

// Draws pages of one document onto any QPainter: screen images, PDF and paper alike. Page
// coordinates (µm from the paper's top-left corner) are scaled to the painter's device
// resolution; texts keep the line breaks stored in the page model.
// Keep one PagePainter per output so repeated texts are shaped only once.
class PagePainter {
public:
    // `shapedLinesPerFont` bounds the memory of the shaped texts kept (ShapedTextCache).
    explicit PagePainter(const Document& document,
                         int shapedLinesPerFont = ShapedTextCache::DefaultLinesPerFont);

    void paint(QPainter& painter, const Page& page);

private:
    void drawText(QPainter& painter, const TextRun& run);
    void drawRect(QPainter& painter, const Rect& rect);
    void drawLine(QPainter& painter, const Line& line);
    void drawImage(QPainter& painter, const Image& image) const;
    void usePenFor(QPainter& painter, const TextRun& run);
    QRectF toDevice(const Box& box) const;

    const Document& m_document;
    ShapedTextCache m_shapes;
    TextPlacement<ShapedTextCache> m_placement;
    qreal m_scale = 1;      // device units per µm
    bool m_textPen = false; // the painter's pen is that of the last text drawn
    QRgb m_textColour = 0;
};

} // namespace reportengine

#include "TextPlacement.h"

namespace reportengine {

bool TextPlacement::overflows(const TextRun& run, qreal widest, int lines) const {
    return widest > run.box.width * m_scale ||
           qint64(lines) * m_document.font(run).lineHeight > run.box.height;
}

// The glyph runs' origin: the line's left end once aligned, its baseline where the page model
// put it.
QPointF TextPlacement::origin(const TextRun& run, const ShapedLine& shaped, Micrometres top) const {
    qreal x = run.box.left * m_scale;
    const qreal spare = run.box.width * m_scale - shaped.width;
    if (run.align == HAlign::Right)
        x += spare;
    else if (run.align == HAlign::Center)
        x += spare / 2;
    const qreal baseline = (top + m_document.font(run).ascent) * m_scale;
    return QPointF(x, baseline - shaped.ascent);
}

} // namespace reportengine

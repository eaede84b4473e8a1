/*
 * Paints a page model onto a QPainter, scaling micrometres to the device's logical DPI and drawing
 * each primitive in paint order. Texts go through a TextPlacement that positions lines shaped by a
 * ShapedTextCache, which is pointed at the painter's device on each paint; rectangles, lines and
 * images are drawn directly. The text pen is remembered between texts so that runs of one colour
 * skip setPen, and any primitive that sets another pen clears that memory.
 */
#include "PagePainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <optional>

namespace reportengine {

namespace {

// Dividing the DPI by this gives device units per µm: at 96 dpi an A4 width of 210000 µm spans
// about 793.7 units.
constexpr qreal MicrometresPerInch = 25400;

bool visible(QRgb colour) {
    return qAlpha(colour) != 0;
}

// Clips the painter to a text's box for as long as the text is being drawn, when asked to.
class ClipToBox {
public:
    ClipToBox(QPainter& painter, bool clip, const QRectF& box)
        : m_painter(clip ? &painter : nullptr) {
        if (!m_painter)
            return;
        m_painter->save();
        // IntersectClip narrows whatever clip the painter already has instead of replacing it.
        m_painter->setClipRect(box, Qt::IntersectClip);
    }
    ~ClipToBox() {
        // Undoing the save lifts the clip once the text is drawn.
        if (m_painter)
            m_painter->restore();
    }
    ClipToBox(const ClipToBox&) = delete;
    ClipToBox& operator=(const ClipToBox&) = delete;

private:
    QPainter* m_painter;
};

} // namespace

PagePainter::PagePainter(const Document& document, int shapedLinesPerFont)
    : m_document(document), m_shapes(document.fonts, shapedLinesPerFont),
      m_placement(document, m_shapes) {}

void PagePainter::paint(QPainter& painter, const Page& page) {
    // Shapes and placement depend on the device, so both are updated before anything is drawn.
    m_shapes.setDevice(*painter.device());
    // Only the horizontal DPI is read; the same scale serves both axes.
    m_scale = painter.device()->logicalDpiX() / MicrometresPerInch;
    m_placement.setScale(m_scale);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter may have had another pen since the last page, so the remembered text pen no
    // longer holds.
    m_textPen = false;
    for (const PaintItem& item : page.paintOrder) {
        switch (item.kind) {
        case PrimitiveKind::Text:
            drawText(painter, page.texts[item.index]);
            break;
        case PrimitiveKind::Rect:
            drawRect(painter, page.rects[item.index]);
            break;
        case PrimitiveKind::Line:
            drawLine(painter, page.lines[item.index]);
            break;
        case PrimitiveKind::Image:
            drawImage(painter, page.images[item.index]);
            break;
        }
    }
    // Undoes the render hint and every pen and brush set while painting.
    painter.restore();
}

QRectF PagePainter::toDevice(const Box& box) const {
    return QRectF(box.left * m_scale, box.top * m_scale, box.width * m_scale, box.height * m_scale);
}

void PagePainter::usePenFor(QPainter& painter, const TextRun& run) {
    // Nearly every text is black: setting the same pen again for each one costs time.
    if (m_textPen && m_textColour == run.colour)
        return;
    // This memory holds only while nothing else sets the pen, which is why drawRect and drawLine
    // clear m_textPen.
    painter.setPen(QColor::fromRgba(run.colour));
    m_textPen = true;
    m_textColour = run.colour;
}

void PagePainter::drawText(QPainter& painter, const TextRun& run) {
    // Empty texts are skipped before the pen is set or placement is asked.
    if (run.text.isEmpty())
        return;
    usePenFor(painter, run);
    std::optional<ClipToBox> clip;
    // The first callback may create the ClipToBox; it lives in the optional until drawText
    // returns, so its clip covers every glyph run the second callback draws.
    m_placement.place(
        run, [&](bool needed) { clip.emplace(painter, needed, toDevice(run.box)); },
        [&](const ShapedLine& shaped, QPointF origin, const QString&) {
            for (const QGlyphRun& glyphs : shaped.glyphRuns)
                painter.drawGlyphRun(origin, glyphs);
        });
}

void PagePainter::drawRect(QPainter& painter, const Rect& rect) {
    const QRectF box = toDevice(rect.box);
    if (visible(rect.fill))
        painter.fillRect(box, QColor::fromRgba(rect.fill));
    // A border needs both a visible colour and a positive width; the fill above uses fillRect,
    // which leaves the pen alone.
    if (visible(rect.border) && rect.borderWidth > 0) {
        m_textPen = false;
        painter.setPen(QPen(QColor::fromRgba(rect.border), rect.borderWidth * m_scale,
                            Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Without NoBrush, drawRect would also fill the box with whatever brush was left set.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
}

void PagePainter::drawLine(QPainter& painter, const Line& line) {
    // Every line sets its own pen with a flat cap, so the stroke ends exactly at its endpoints and
    // the text pen is no longer current.
    m_textPen = false;
    painter.setPen(
        QPen(QColor::fromRgba(line.colour), line.width * m_scale, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(line.from.x * m_scale, line.from.y * m_scale),
                     QPointF(line.to.x * m_scale, line.to.y * m_scale));
}

void PagePainter::drawImage(QPainter& painter, const Image& image) const {
    // The image is stretched into its target box converted to device units.
    painter.drawImage(toDevice(image.target), image.image);
}

} // namespace reportengine

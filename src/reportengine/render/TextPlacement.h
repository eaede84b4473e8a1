#pragma once

#include "ShapedTextCache.h"
#include "reportengine/page/PageModel.h"

#include <QPointF>
#include <QStringTokenizer>
#include <algorithm>

namespace reportengine {

// Where the stored lines of a text go on a device: each line shaped once (ShapedTextCache),
// aligned in its box and set on the baseline the page model measured, so that every device
// draws the same lines at the same places.
class TextPlacement {
public:
    TextPlacement(const Document& document, ShapedTextCache& shapes)
        : m_document(document), m_shapes(shapes) {}

    // Device units per µm.
    void setScale(qreal scale) { m_scale = scale; }
    qreal scale() const { return m_scale; }

    // Tells `clip(bool)` once whether the run must be clipped to its box, then calls
    // `visit(const ShapedLine&, QPointF origin, const QString& line)` for each of its lines. A
    // clipped text only pays for a clip when some line is wider than its box or the lines run below
    // it; report cells are sized to fit, so that is the rare case.
    template <typename Clip, typename Visit>
    void place(const TextRun& run, Clip&& clip, Visit&& visit) {
        if (run.text.isEmpty())
            return;
        if (!run.text.contains(u'\n')) {
            const ShapedLine& shaped = m_shapes.line(run.font, run.text);
            clip(run.clipped && overflows(run, shaped.width, 1));
            visit(shaped, origin(run, shaped, run.box.top), run.text);
            return;
        }
        if (run.clipped) {
            qreal widest = 0;
            int lines = 0;
            for (const QStringView line : QStringTokenizer(run.text, u'\n')) {
                widest = std::max(widest, m_shapes.line(run.font, line.toString()).width);
                ++lines;
            }
            clip(overflows(run, widest, lines));
        } else {
            clip(false);
        }
        const Micrometres lineHeight = m_document.font(run).lineHeight;
        Micrometres top = run.box.top;
        for (const QStringView view : QStringTokenizer(run.text, u'\n')) {
            const QString line = view.toString();
            const ShapedLine& shaped = m_shapes.line(run.font, line);
            visit(shaped, origin(run, shaped, top), line);
            top += lineHeight;
        }
    }

private:
    bool overflows(const TextRun& run, qreal widest, int lines) const;
    QPointF origin(const TextRun& run, const ShapedLine& shaped, Micrometres top) const;

    const Document& m_document;
    ShapedTextCache& m_shapes;
    qreal m_scale = 1;
};

} // namespace reportengine

#pragma once

#include "ShapedTextCache.h"
#include "reportengine/page/PageModel.h"

#include <QPointF>
#include <QStringTokenizer>
#include <algorithm>

namespace reportengine {

// Where the stored lines of a text go on a device: each line shaped once (by `Lines`, a cache
// such as ShapedTextCache whose lines tell their width and ascent in device units), aligned in
// its box and set on the baseline the page model measured, so that every device draws the
// same lines at the same places.
template <typename Lines> class TextPlacement {
public:
    TextPlacement(const Document& document, Lines& lines) : m_document(document), m_lines(lines) {}

    // Device units per µm.
    void setScale(qreal scale) { m_scale = scale; }

    // Tells `clip(bool)` once whether the run must be clipped to its box, then calls
    // `visit(line, QPointF origin, const QString& text)` for each of its lines. A clipped text
    // only pays for a clip when some line is wider than its box or the lines run below it;
    // report cells are sized to fit, so that is the rare case.
    template <typename Clip, typename Visit>
    void place(const TextRun& run, Clip&& clip, Visit&& visit) {
        if (run.text.isEmpty())
            return;
        if (!run.text.contains(u'\n')) {
            const auto& shaped = m_lines.line(run.font, run.text);
            clip(run.clipped && overflows(run, shaped.width, 1));
            visit(shaped, origin(run, shaped.width, shaped.ascent, run.box.top), run.text);
            return;
        }
        if (run.clipped) {
            qreal widest = 0;
            int lines = 0;
            for (const QStringView line : QStringTokenizer(run.text, u'\n')) {
                widest = std::max(widest, qreal(m_lines.line(run.font, line.toString()).width));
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
            const auto& shaped = m_lines.line(run.font, line);
            visit(shaped, origin(run, shaped.width, shaped.ascent, top), line);
            top += lineHeight;
        }
    }

private:
    bool overflows(const TextRun& run, qreal widest, int lines) const {
        return widest > run.box.width * m_scale ||
               qint64(lines) * m_document.font(run).lineHeight > run.box.height;
    }

    // The line's origin: its left end once aligned, its baseline where the page model put it.
    QPointF origin(const TextRun& run, qreal width, qreal ascent, Micrometres top) const {
        qreal x = run.box.left * m_scale;
        const qreal spare = run.box.width * m_scale - width;
        if (run.align == HAlign::Right)
            x += spare;
        else if (run.align == HAlign::Center)
            x += spare / 2;
        const qreal baseline = (top + m_document.font(run).ascent) * m_scale;
        return QPointF(x, baseline - ascent);
    }

    const Document& m_document;
    Lines& m_lines;
    qreal m_scale = 1;
};

} // namespace reportengine

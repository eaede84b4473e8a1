#include "PlainTextShaper.h"

#include "ShapedTextCache.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace reportengine {

namespace {

constexpr qreal NotPlain = std::numeric_limits<qreal>::quiet_NaN();

} // namespace

PlainTextShaper::PlainTextShaper(const QFont& font, QPaintDevice* device)
    : m_font(font), m_device(device), m_glyphs(Plain, 0), m_advances(Plain, 0),
      m_overhangs(Plain, 0), m_metrics(font, device) {
    QTextLayout layout(QStringLiteral("x"), m_font, m_device);
    const QTextLine line = layoutLine(layout);
    const QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
    if (runs.size() == 1) {
        m_raw = runs.front().rawFont();
        m_ascent = line.ascent();
    }
}

quint32 PlainTextShaper::glyphOf(char16_t letter) {
    quint32& known = m_glyphs[letter];
    if (known == 0) {
        const QChar character(letter);
        quint32 glyph = 0;
        int count = 1;
        m_raw.glyphIndexesForChars(&character, 1, &glyph, &count);
        QPointF advance;
        m_raw.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
        m_advances[letter] = advance.x();
        m_overhangs[letter] = std::max<qreal>(0, -m_metrics.rightBearing(character));
        known = glyph + 1;
    }
    return known - 1;
}

// How much nearer (or farther) the right letter stands than the left one's advance, as the
// full shaper places the pair; not plain when the pair does not shape as two glyphs.
qreal PlainTextShaper::kerning(char16_t left, char16_t right) {
    const quint32 pair = (quint32(left) << 16) | right;
    const auto known = m_kerning.constFind(pair);
    if (known != m_kerning.cend())
        return *known;
    const QChar letters[] = {QChar(left), QChar(right)};
    QTextLayout layout(QString(letters, 2), m_font, m_device);
    const QTextLine line = layoutLine(layout);
    const QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
    qreal kerning = NotPlain;
    if (runs.size() == 1 && runs.front().rawFont() == m_raw &&
        runs.front().glyphIndexes() == QList<quint32>{glyphOf(left), glyphOf(right)})
        kerning = runs.front().positions().at(1).x() - m_advances[left];
    m_kerning.insert(pair, kerning);
    return kerning;
}

std::optional<ShapedLine> PlainTextShaper::shape(const QString& text) {
    // A line that ends in blanks leaves the width of its blanks to the full shaper.
    if (!m_raw.isValid() || text.isEmpty() || text.back() == u' ')
        return std::nullopt;
    QList<quint32> glyphs(text.size());
    QList<QPointF> positions(text.size());
    qreal x = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t letter = text[at].unicode();
        if (!isPlain(letter))
            return std::nullopt;
        const quint32 glyph = glyphOf(letter);
        if (glyph == 0)
            return std::nullopt;
        if (at > 0) {
            const qreal kern = kerning(text[at - 1].unicode(), letter);
            if (std::isnan(kern))
                return std::nullopt;
            x += m_advances[text[at - 1].unicode()] + kern;
        }
        glyphs[at] = glyph;
        positions[at] = QPointF(x, m_ascent);
    }
    ShapedLine shaped;
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    shaped.glyphRuns = {run};
    // A slanted last letter reaches past its advance, and the line is as wide as its ink.
    shaped.width = x + m_advances[text.back().unicode()] + m_overhangs[text.back().unicode()];
    shaped.ascent = m_ascent;
    return shaped;
}

} // namespace reportengine

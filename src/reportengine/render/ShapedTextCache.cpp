/*
 * Shapes each distinct line of text once per font at a fixed fine resolution and hands back cached
 * copies scaled to the device's resolution. Fonts, their plain-text shapers and their line tables
 * are built lazily, in index order, the first time a font index is asked for. A line goes to the
 * plain shaper first and to a one-line text layout only when that declines. Until setDevice
 * reports another resolution, lines come at the shaping resolution itself.
 */
#include "ShapedTextCache.h"

#include <QPaintDevice>
#include <QTextLayout>

namespace reportengine {

namespace {

QFont toQFont(const FontSpec& spec) {
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    // Unhinted glyphs keep the font's design shapes and widths, the widths the lines were
    // measured with.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage deviceAt(int dotsPerInch) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace

QTextLine layoutLine(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

ShapedTextCache::ShapedTextCache(const std::vector<FontSpec>& fonts, int linesPerFont)
    : m_specs(fonts), m_linesPerFont(linesPerFont), m_shapingDevice(deviceAt(ShapingDpi)) {}

void ShapedTextCache::addFontsUpTo(std::uint16_t font) {
    while (m_fonts.size() <= font) {
        // at() throws std::out_of_range when no spec exists yet for that index.
        m_fonts.push_back(toQFont(m_specs.at(m_fonts.size())));
        m_plain.emplace_back(m_fonts.back(), &m_shapingDevice);
        m_lines.emplace_back();
    }
}

void ShapedTextCache::setDevice(const QPaintDevice& device) {
    // Only the vertical logical resolution counts; an unchanged resolution keeps every cached
    // line.
    const int dpi = device.logicalDpiY();
    if (dpi == m_dpi)
        return;
    for (auto& lines : m_lines)
        lines.clear();
    m_scaledFonts.clear();
    m_dpi = dpi;
}

const ShapedLine& ShapedTextCache::line(std::uint16_t font, const QString& text) {
    if (font >= m_fonts.size())
        addFontsUpTo(font);
    QHash<QString, ShapedLine>& lines = m_lines[font];
    auto found = lines.constFind(text);
    if (found != lines.cend())
        return *found;
    // A full table is emptied rather than trimmed: with a limit of 50000, the 50001st distinct
    // text clears all 50000 and the table restarts with it. The returned reference points into the
    // table, so it is for use before the next call adds to or clears this font's table.
    if (lines.size() >= m_linesPerFont)
        lines.clear();
    return *lines.insert(text, shape(text, font));
}

ShapedLine ShapedTextCache::shape(const QString& text, std::uint16_t font) {
    ShapedLine shaped;
    if (std::optional<ShapedLine> plain = m_plain[font].shape(text)) {
        shaped = std::move(*plain);
    } else {
        QTextLayout layout(text, m_fonts[font], &m_shapingDevice);
        const QTextLine line = layoutLine(layout);
        // A line the layout could not make is cached as an empty shape, width 0 and no glyphs.
        if (!line.isValid())
            return shaped;
        shaped.glyphRuns = line.glyphRuns();
        shaped.width = line.naturalTextWidth();
        shaped.ascent = line.ascent();
    }
    const qreal scale = qreal(m_dpi) / ShapingDpi;
    shaped.width *= scale;
    shaped.ascent *= scale;
    if (m_dpi == ShapingDpi)
        return shaped;
    for (QGlyphRun& glyphs : shaped.glyphRuns) {
        QList<QPointF> positions = glyphs.positions();
        for (QPointF& position : positions)
            position *= scale;
        glyphs.setPositions(positions);
        // Positions and pixel size shrink together, so the glyphs keep their places relative to
        // each other.
        glyphs.setRawFont(scaledFont(glyphs.rawFont()));
    }
    return shaped;
}

QRawFont ShapedTextCache::scaledFont(const QRawFont& shaping) {
    for (const auto& [from, to] : m_scaledFonts) {
        if (from == shaping)
            return to;
    }
    QRawFont scaled = shaping;
    scaled.setPixelSize(shaping.pixelSize() * m_dpi / ShapingDpi);
    m_scaledFonts.emplace_back(shaping, scaled);
    return scaled;
}

} // namespace reportengine

#pragma once

#include "PlainTextShaper.h"
#include "reportengine/page/PageModel.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <utility>
#include <vector>

class QPaintDevice;

namespace reportengine {

// One line of text shaped for a device: its glyphs placed from the line's origin, and its
// advance width in device units (what centring and right alignment need).
struct ShapedLine {
    QList<QGlyphRun> glyphRuns;
    qreal width = 0;
    qreal ascent = 0; // the glyph runs' baseline lies this far below their origin
};

// Lays the layout's text out as one line, unbroken, with the font's design metrics: the one
// way every line of the engine is shaped.
QTextLine layoutLine(QTextLayout& layout);

// Shaped lines per font and text for one device resolution. Shaping is most of the cost of
// drawing a page, and a report repeats its captions, dates, clients and lots on every page,
// so each distinct line is shaped once. The cache is bounded: a font whose table grows past
// the limit starts afresh, which keeps memory flat on reports with millions of distinct
// weights and sequence numbers while the repeated texts come straight back.
//
// Lines are shaped at a fine fixed resolution and scaled to the device, glyph positions and
// font size alike, so a line is as wide on a small preview as on paper: shaped at a coarse
// resolution, glyph advances round up to whole pixels and a text that fits its box would
// overflow it and be clipped.
class ShapedTextCache {
public:
    static constexpr int ShapingDpi = 1200;
    static constexpr int DefaultLinesPerFont = 50000;

    // The font table may grow while pages are still being made; it is read as it grows.
    // A font's table starts afresh past `linesPerFont` lines.
    explicit ShapedTextCache(const std::vector<FontSpec>& fonts,
                             int linesPerFont = DefaultLinesPerFont);

    // Prepares for drawing on `device`; shapes kept for another resolution are dropped.
    void setDevice(const QPaintDevice& device);
    const ShapedLine& line(std::uint16_t font, const QString& text);

private:
    void addFontsUpTo(std::uint16_t font);
    ShapedLine shape(const QString& text, std::uint16_t font);
    QRawFont scaledFont(const QRawFont& shaping);

    const std::vector<FontSpec>& m_specs;
    int m_linesPerFont;
    std::vector<QFont> m_fonts;
    std::vector<PlainTextShaper> m_plain;                     // per font
    std::vector<QHash<QString, ShapedLine>> m_lines;          // per font
    QImage m_shapingDevice;                                   // a device at the shaping resolution
    std::vector<std::pair<QRawFont, QRawFont>> m_scaledFonts; // shaping font → device font
    int m_dpi = ShapingDpi;
};

} // namespace reportengine

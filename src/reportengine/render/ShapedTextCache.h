#pragma once

#include "reportengine/page/PageModel.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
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

// Shaped lines per font and text for one device resolution. Shaping is most of the cost of
// drawing a page, and a report repeats its captions, dates, clients and lots on every page,
// so each distinct line is shaped once. The cache is bounded: a font whose table grows past
// the limit starts afresh, which keeps memory flat on reports with millions of distinct
// weights and sequence numbers while the repeated texts come straight back.
class ShapedTextCache {
public:
    // The font table may grow while pages are still being made; it is read as it grows.
    explicit ShapedTextCache(const std::vector<FontSpec>& fonts) : m_specs(fonts) {}

    // Prepares for drawing on `device`; shapes kept for another resolution are dropped.
    void setDevice(QPaintDevice* device);
    const ShapedLine& line(std::uint16_t font, const QString& text);

private:
    static constexpr int MaxLinesPerFont = 50000;

    void addFontsUpTo(std::uint16_t font);

    const std::vector<FontSpec>& m_specs;
    std::vector<QFont> m_fonts;
    std::vector<QHash<QString, ShapedLine>> m_lines; // per font
    QPaintDevice* m_device = nullptr;
    int m_dpiX = 0;
    int m_dpiY = 0;
};

} // namespace reportengine

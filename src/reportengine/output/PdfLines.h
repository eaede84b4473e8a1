#pragma once

#include "reportengine/page/PageModel.h"
#include "reportengine/render/ShapedTextCache.h"

#include <QHash>
#include <QString>
#include <string>
#include <vector>

class QGlyphRun;

namespace reportengine::pdf {

class PdfFont;
class PdfResources;

// The glyphs of one font in a line, ready to be shown: the string of codes with the shifts
// where the shaping placed a glyph elsewhere than the font's advance would ("[(..)-3(..)]TJ"),
// and where its first glyph stands from the line's origin, in µm (unrounded: the page rounds
// where the line lands).
struct PdfGlyphs {
    const PdfFont* font = nullptr;
    double size = 0; // µm
    double x = 0;
    double y = 0;
    std::string shown;
};

// A line of text as a PDF shows it; width and ascent in the shaping's pixels, as TextPlacement
// places lines.
struct PdfLine {
    qreal width = 0;
    qreal ascent = 0;
    std::vector<PdfGlyphs> glyphs;
};

// Lines shaped and turned into PDF's text operators once per font and text: a report repeats
// its captions, dates, lots and sides on every page, and a line comes back as the bytes to
// write. Bounded as the shaping is (ShapedTextCache): a font's table starts afresh past the
// limit.
class PdfLines {
public:
    static constexpr double MicrometresPerPixel = 25400.0 / ShapedTextCache::ShapingDpi;

    PdfLines(const std::vector<FontSpec>& fonts, PdfResources& resources);

    const PdfLine& line(std::uint16_t font, const QString& text);

private:
    PdfLine encode(const ShapedLine& shaped, const QString& text);
    void encode(const QGlyphRun& run, const QString& text, PdfLine& line);

    PdfResources& m_resources;
    // Only lines not met before are shaped, once each: few need keeping.
    ShapedTextCache m_shapes;
    std::vector<QHash<QString, PdfLine>> m_lines; // per font
};

} // namespace reportengine::pdf

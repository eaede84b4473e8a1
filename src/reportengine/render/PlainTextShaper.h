#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>
#include <optional>
#include <vector>

namespace reportengine {

struct ShapedLine;

// Shapes the report's everyday lines (weights, dates, lot and sequence numbers, names in
// Portuguese) without a text layout each: for Latin letters in a font that has them all,
// shaping comes down to each letter's glyph and advance and the kerning of each pair of
// neighbours, which are looked up once per font and then only added up. Anything else (a
// letter the font lacks and another font must lend, a control character, a script that
// joins or reorders letters) is left to the full shaper, which also answers each pair's
// kerning, so both place glyphs alike.
class PlainTextShaper {
public:
    PlainTextShaper(const QFont& font, QPaintDevice* device);

    // Nothing when the line needs the full shaper.
    std::optional<ShapedLine> shape(const QString& text);

private:
    static constexpr char16_t Plain = 0x180; // letters below this, from the space on
    // Printable letters of Latin-1 and Latin Extended-A (a soft hyphen is not one).
    static bool isPlain(char16_t letter) {
        return letter >= 0x20 && letter < Plain && letter != 0x7f && letter != 0xad &&
               (letter < 0x80 || letter >= 0xa0);
    }

    quint32 glyphOf(char16_t letter);
    qreal kerning(char16_t left, char16_t right);

    QFont m_font;
    QPaintDevice* m_device;
    QRawFont m_raw;
    qreal m_ascent = 0;
    std::vector<quint32> m_glyphs;  // by letter; 0 until looked up, then glyph + 1
    std::vector<qreal> m_advances;  // by letter
    std::vector<qreal> m_overhangs; // by letter: how far it reaches past its advance
    QFontMetricsF m_metrics;
    QHash<quint32, qreal> m_kerning; // by the pair of letters
};

} // namespace reportengine

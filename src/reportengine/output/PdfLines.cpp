#include "PdfLines.h"

#include "PdfFont.h"
#include "PdfResources.h"

#include <QGlyphRun>
#include <charconv>

namespace reportengine::pdf {

namespace {

// Glyphs that land within this of where the font's advances put them need no shift.
constexpr double GlyphSlack = 0.5; // thousandths of the font size
constexpr int ShapesKept = 1000;

// A code of a font as the two bytes of a PDF string, the string's delimiters escaped.
void appendCode(std::string& out, std::uint16_t code) {
    for (const char byte : {char(code >> 8), char(code & 0xff)}) {
        if (byte == '(' || byte == ')' || byte == '\\' || byte == '\r')
            out += '\\';
        out += byte == '\r' ? 'r' : byte;
    }
}

// Rounds half away from zero without a call into the maths library: millions of glyphs.
double rounded(double value) {
    return double(qint64(value + (value < 0 ? -0.5 : 0.5)));
}

} // namespace

PdfLines::PdfLines(const std::vector<FontSpec>& fonts, PdfResources& resources)
    : m_resources(resources), m_shapes(fonts, ShapesKept) {}

const PdfLine& PdfLines::line(std::uint16_t font, const QString& text) {
    if (font >= m_lines.size())
        m_lines.resize(font + 1);
    QHash<QString, PdfLine>& lines = m_lines[font];
    const auto found = lines.constFind(text);
    if (found != lines.cend())
        return *found;
    if (lines.size() >= ShapedTextCache::DefaultLinesPerFont)
        lines.clear();
    return *lines.insert(text, encode(m_shapes.line(font, text), text));
}

PdfLine PdfLines::encode(const ShapedLine& shaped, const QString& text) {
    PdfLine line;
    line.width = shaped.width;
    line.ascent = shaped.ascent;
    for (const QGlyphRun& run : shaped.glyphRuns)
        encode(run, text, line);
    return line;
}

// One glyph run as strings of codes, a new one wherever a glyph leaves the baseline; glyphs
// shifted where the shaping placed them elsewhere than the font's advance would (kerning).
void PdfLines::encode(const QGlyphRun& run, const QString& text, PdfLine& line) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    PdfFont& font = m_resources.font(run.rawFont());
    const double size = run.rawFont().pixelSize() * MicrometresPerPixel;
    double penX = 0;
    for (qsizetype index = 0; index < indexes.size(); ++index) {
        const double x = positions[index].x() * MicrometresPerPixel;
        const double y = positions[index].y() * MicrometresPerPixel;
        const PdfFont::Shown glyph = font.shown(indexes[index], text);
        if (index == 0 || y != line.glyphs.back().y) {
            if (index > 0)
                line.glyphs.back().shown += ")]TJ\n";
            line.glyphs.push_back({&font, size, x, y, "[("});
            penX = x;
        } else {
            const double shift = rounded((penX - x) * 1000 / size);
            if (std::abs(shift) >= GlyphSlack) {
                char digits[24];
                const auto [end, error] =
                    std::to_chars(digits, digits + sizeof digits, qint64(shift));
                line.glyphs.back().shown += ')';
                line.glyphs.back().shown.append(digits, end);
                line.glyphs.back().shown += '(';
                penX -= shift * size / 1000;
            }
        }
        appendCode(line.glyphs.back().shown, glyph.code);
        penX += glyph.width * size / 1000;
    }
    if (!indexes.isEmpty())
        line.glyphs.back().shown += ")]TJ\n";
}

} // namespace reportengine::pdf

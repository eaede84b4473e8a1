#include "PdfPageContent.h"

#include "PdfFont.h"
#include "PdfResources.h"

#include <QGlyphRun>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace reportengine::pdf {

namespace {

constexpr double MicrometresPerInch = 25400;
constexpr double PointsPerMicrometre = 72 / MicrometresPerInch;
// Texts are shaped at this resolution (ShapedTextCache) and their glyphs placed in its pixels.
constexpr double MicrometresPerPixel = MicrometresPerInch / ShapedTextCache::ShapingDpi;
// Glyphs that land within this of where the font's advances put them need no shift.
constexpr double GlyphSlack = 0.5; // thousandths of the font size

bool visible(QRgb colour) {
    return qAlpha(colour) != 0;
}

// A code of a font as the two bytes of a PDF string, the string's delimiters escaped.
void appendCode(QByteArray& out, std::uint16_t code) {
    char bytes[4];
    int size = 0;
    for (const char byte : {char(code >> 8), char(code & 0xff)}) {
        if (byte == '(' || byte == ')' || byte == '\\' || byte == '\r')
            bytes[size++] = '\\';
        bytes[size++] = byte == '\r' ? 'r' : byte;
    }
    out.append(bytes, size);
}

// Rounds half away from zero without a call into the maths library: millions of glyphs.
double rounded(double value) {
    return double(qint64(value + (value < 0 ? -0.5 : 0.5)));
}

} // namespace

PdfPageContent::PdfPageContent(const Document& document, PdfResources& resources)
    : m_document(document), m_resources(resources), m_shapes(document.fonts),
      m_placement(document, m_shapes) {
    m_placement.setScale(1 / MicrometresPerPixel);
}

QByteArray PdfPageContent::draw(const Page& page) {
    // The last page's operators went out with the last page; a page takes about as many.
    m_out = QByteArray();
    m_out.reserve(m_reserve);
    m_state = State();
    // From µm down from the paper's top-left corner to points up from its bottom-left one.
    const QByteArray scale = QByteArray::number(PointsPerMicrometre, 'f', 9);
    m_out += scale + " 0 0 -" + scale + " 0 ";
    number(m_document.pageHeight * PointsPerMicrometre);
    m_out += " cm\n";
    for (const PaintItem& item : page.paintOrder) {
        switch (item.kind) {
        case PrimitiveKind::Text:
            text(page.texts[item.index]);
            break;
        case PrimitiveKind::Rect:
            rect(page.rects[item.index]);
            break;
        case PrimitiveKind::Line:
            line(page.lines[item.index]);
            break;
        case PrimitiveKind::Image:
            image(page.images[item.index]);
            break;
        }
    }
    endText();
    m_reserve = std::max(m_reserve, m_out.size());
    return m_out;
}

void PdfPageContent::text(const TextRun& run) {
    std::optional<State> clipped;
    m_placement.place(
        run,
        [&](bool clip) {
            if (!clip)
                return;
            endText();
            clipped = m_state;
            m_out += "q ";
            box(run.box);
            m_out += " re W n\n";
        },
        [&](const ShapedLine& shaped, QPointF origin, const QString& line) {
            if (m_state.fill != run.colour)
                fill(run.colour);
            for (const QGlyphRun& glyphRun : shaped.glyphRuns)
                glyphs(glyphRun, origin, line);
        });
    if (clipped) {
        endText();
        m_out += "Q\n";
        m_state = *clipped;
    }
}

// One glyph run as one string of codes, shifted where the shaping placed a glyph elsewhere
// than the font's advance would (kerning, a letter of another size).
void PdfPageContent::glyphs(const QGlyphRun& run, QPointF origin, const QString& line) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (indexes.isEmpty())
        return;
    PdfFont& font = m_resources.font(run.rawFont());
    const double size = run.rawFont().pixelSize() * MicrometresPerPixel;
    if (m_state.font != &font || m_state.fontSize != size) {
        m_out += '/' + font.resourceName() + ' ';
        number(size);
        m_out += " Tf\n";
        m_state.font = &font;
        m_state.fontSize = size;
    }
    double penX = 0;
    double penY = 0;
    bool open = false;
    for (qsizetype index = 0; index < indexes.size(); ++index) {
        const double x = rounded((origin.x() + positions[index].x()) * MicrometresPerPixel);
        const double y = rounded((origin.y() + positions[index].y()) * MicrometresPerPixel);
        const std::uint16_t code = font.code(indexes[index], line);
        if (index == 0 || y != penY) {
            if (open)
                m_out += ")]TJ\n";
            moveText(x, y);
            m_out += "[(";
            penX = x;
            penY = y;
            open = true;
        } else {
            const double shift = rounded((penX - x) * 1000 / size);
            if (std::abs(shift) >= GlyphSlack) {
                m_out += ')';
                integer(qint64(shift));
                m_out += '(';
                penX -= shift * size / 1000;
            }
        }
        appendCode(m_out, code);
        penX += font.width(code) * size / 1000;
    }
    m_out += ")]TJ\n";
}

// Texts that follow one another share one text object, each placed from where the last began:
// a detail line's ten texts cost one BT and ET and short moves.
void PdfPageContent::moveText(double x, double y) {
    if (!m_textStart) {
        m_out += "BT 1 0 0 -1 ";
        number(x);
        m_out += ' ';
        number(y);
        m_out += " Tm";
    } else {
        // The text matrix turns the page's downward lengths upward again.
        number(x - m_textStart->x());
        m_out += ' ';
        number(m_textStart->y() - y);
        m_out += " Td";
    }
    m_textStart = QPointF(x, y);
}

void PdfPageContent::endText() {
    if (m_textStart) {
        m_out += "ET\n";
        m_textStart.reset();
    }
}

void PdfPageContent::rect(const Rect& rect) {
    endText();
    if (visible(rect.fill)) {
        if (m_state.fill != rect.fill)
            fill(rect.fill);
        box(rect.box);
        m_out += " re f\n";
    }
    if (visible(rect.border) && rect.borderWidth > 0) {
        stroke(rect.border, rect.borderWidth);
        box(rect.box);
        m_out += " re S\n";
    }
}

void PdfPageContent::line(const Line& line) {
    endText();
    // PDF's lines end flat, as the page model's do.
    stroke(line.colour, line.width);
    integer(line.from.x);
    m_out += ' ';
    integer(line.from.y);
    m_out += " m ";
    integer(line.to.x);
    m_out += ' ';
    integer(line.to.y);
    m_out += " l S\n";
}

// The picture's first row at the top of its box: its unit square flipped back upright.
void PdfPageContent::image(const Image& image) {
    endText();
    const QByteArray name = m_resources.image(image.image);
    m_out += "q ";
    integer(image.target.width);
    m_out += " 0 0 ";
    integer(-image.target.height);
    m_out += ' ';
    integer(image.target.left);
    m_out += ' ';
    integer(image.target.bottom());
    m_out += " cm/" + name + " Do Q\n";
}

void PdfPageContent::box(const Box& box) {
    integer(box.left);
    m_out += ' ';
    integer(box.top);
    m_out += ' ';
    integer(box.width);
    m_out += ' ';
    integer(box.height);
}

void PdfPageContent::colour(QRgb colour) {
    number(qRed(colour) / 255.0);
    m_out += ' ';
    number(qGreen(colour) / 255.0);
    m_out += ' ';
    number(qBlue(colour) / 255.0);
}

void PdfPageContent::fill(QRgb colour) {
    this->colour(colour);
    m_out += " rg\n";
    m_state.fill = colour;
}

void PdfPageContent::stroke(QRgb colour, Micrometres width) {
    if (m_state.stroke != colour) {
        this->colour(colour);
        m_out += " RG\n";
        m_state.stroke = colour;
    }
    if (m_state.lineWidth != width) {
        integer(width);
        m_out += " w\n";
        m_state.lineWidth = width;
    }
}

// Up to four decimals, trailing zeros left out: positions in µm need none, scales and
// colours a few.
void PdfPageContent::number(double value) {
    const qint64 tenThousandths = std::llround(value * 10000);
    if (tenThousandths % 10000 == 0) {
        integer(tenThousandths / 10000);
        return;
    }
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits,
                                      double(tenThousandths) / 10000, std::chars_format::fixed, 4);
    while (end[-1] == '0')
        --end;
    m_out.append(digits, end - digits);
}

void PdfPageContent::integer(qint64 value) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    m_out.append(digits, end - digits);
}

} // namespace reportengine::pdf

/*
 * Turns one Page into a PDF content stream. draw() sets a single transform from µm to points, then
 * walks paintOrder and hands each item to text, rect, line or image, which append operators to
 * m_out. Texts go through TextPlacement and PdfLines; show() and moveText() keep consecutive texts
 * inside one BT..ET, which endText() closes before any path, image or clip. m_state remembers the
 * colours, line width and font last set so that repeats are skipped, and it is reset for each page
 * because every content stream starts from PDF's defaults.
 */
#include "PdfPageContent.h"

#include "PdfFont.h"
#include "PdfResources.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace reportengine::pdf {

namespace {

constexpr double MicrometresPerInch = 25400;
constexpr double PointsPerMicrometre = 72 / MicrometresPerInch;

bool visible(QRgb colour) {
    return qAlpha(colour) != 0;
}

} // namespace

PdfPageContent::PdfPageContent(const Document& document, PdfResources& resources)
    : m_document(document), m_resources(resources), m_lines(document.fonts, resources),
      m_placement(document, m_lines) {
    // The scale is pixels per micrometre, the inverse of PdfLines's factor.
    m_placement.setScale(1 / PdfLines::MicrometresPerPixel);
}

QByteArray PdfPageContent::draw(const Page& page) {
    m_out.clear();
    // A new stream starts with PDF's default state, which State's defaults match: black fill and
    // stroke, and no font or line width yet.
    m_state = State();
    // From µm down from the paper's top-left corner to points up from its bottom-left one.
    const QByteArray scale = QByteArray::number(PointsPerMicrometre, 'f', 9);
    m_out += (scale + " 0 0 -" + scale + " 0 ").toStdString();
    // The translation puts µm y = 0 at the page height in points, and y = pageHeight at 0.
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
    // Closes a text object left open by the page's last text.
    endText();
    return QByteArray(m_out.data(), qsizetype(m_out.size()));
}

void PdfPageContent::text(const TextRun& run) {
    std::optional<State> clipped;
    m_placement.place(
        run,
        [&](bool clip) {
            if (!clip)
                return;
            endText();
            // The state is saved before "q" because the "Q" below restores PDF's fill and font,
            // and m_state must follow them back.
            clipped = m_state;
            m_out += "q ";
            box(run.box);
            m_out += " re W n\n";
        },
        [&](const PdfLine& line, QPointF origin, const QString&) {
            if (m_state.fill != run.colour)
                fill(run.colour);
            for (const PdfGlyphs& glyphs : line.glyphs)
                show(glyphs, origin * PdfLines::MicrometresPerPixel);
        });
    if (clipped) {
        endText();
        m_out += "Q\n";
        m_state = *clipped;
    }
}

void PdfPageContent::show(const PdfGlyphs& glyphs, QPointF origin) {
    if (m_state.font != glyphs.font || m_state.fontSize != glyphs.size) {
        m_out += '/';
        m_out += glyphs.font->resourceName().toStdString();
        m_out += ' ';
        number(glyphs.size);
        m_out += " Tf\n";
        m_state.font = glyphs.font;
        m_state.fontSize = glyphs.size;
    }
    // Where a line lands is rounded to whole µm.
    moveText(std::round(origin.x() + glyphs.x), std::round(origin.y() + glyphs.y));
    m_out += glyphs.shown;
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
    // Path operators are not allowed inside BT..ET.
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
    m_out += " cm/";
    m_out += name.toStdString();
    m_out += " Do Q\n";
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
    // Rounded to four decimals: 1.5 gives 15000, written "1.5000" and trimmed to "1.5"; 2.0 gives
    // plain "2".
    const qint64 tenThousandths = std::llround(value * 10000);
    if (tenThousandths % 10000 == 0) {
        integer(tenThousandths / 10000);
        return;
    }
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits,
                                      double(tenThousandths) / 10000, std::chars_format::fixed, 4);
    // Stops at the nonzero decimal that the integer check above guarantees.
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

/*
 * Builds page models directly, without pagination. Fonts get fixed metrics scaled from their point
 * size. PageBuilder appends each primitive to its page's per-kind list while recording it in the
 * page's paint order. addPage numbers the page and adds it to the document before returning the
 * builder, so the builder writes into the page the document holds.
 */
#include "HandMadeDocument.h"

namespace reportengine::testing {

namespace {

// 25.4 mm per inch over 72 points per inch, about 352.8 µm per point.
constexpr double MicrometresPerPoint = 25400.0 / 72;

template <typename Primitive>
void append(Page& page, std::vector<Primitive>& list, PrimitiveKind kind, Primitive primitive) {
    // The index is the list's size taken before the push, which is the new primitive's position in
    // its list.
    page.paintOrder.push_back({kind, std::uint32_t(list.size())});
    list.push_back(std::move(primitive));
}

} // namespace

std::uint16_t addFont(Document& document, double pointSize, bool bold, const QString& family) {
    FontSpec font;
    font.family = family;
    font.pointSize = pointSize;
    font.bold = bold;
    // Ascent is 0.905 and line height 1.149 of the point size; at 10 pt that is about 3193 and
    // 4053 µm before conversion to Micrometres.
    font.ascent = Micrometres(pointSize * 0.905 * MicrometresPerPoint);
    font.lineHeight = Micrometres(pointSize * 1.149 * MicrometresPerPoint);
    document.fonts.push_back(font);
    // The returned number is the font's index in document.fonts, which text runs take as their
    // font.
    return std::uint16_t(document.fonts.size() - 1);
}

PageBuilder& PageBuilder::text(const Box& box, const QString& text, std::uint16_t font,
                               HAlign align, bool clipped) {
    TextRun run;
    run.box = box;
    run.text = text;
    run.font = font;
    run.align = align;
    run.clipped = clipped;
    append(m_page, m_page.texts, PrimitiveKind::Text, run);
    return *this;
}

PageBuilder& PageBuilder::rect(const Box& box, QRgb fill, QRgb border, Micrometres borderWidth) {
    append(m_page, m_page.rects, PrimitiveKind::Rect, Rect{box, fill, border, borderWidth});
    return *this;
}

PageBuilder& PageBuilder::line(const Point& from, const Point& to, Micrometres width) {
    // Lines built here are opaque black (ARGB 0xff000000).
    append(m_page, m_page.lines, PrimitiveKind::Line, Line{from, to, width, 0xff000000});
    return *this;
}

PageBuilder& PageBuilder::image(const Box& target, const QImage& image) {
    append(m_page, m_page.images, PrimitiveKind::Image, Image{target, image});
    return *this;
}

PageBuilder addPage(Document& document) {
    auto page = std::make_shared<Page>();
    // Numbering from the current page count numbers the pages 1, 2, 3 in the order they are added.
    page->number = document.pageCount() + 1;
    document.pages.push_back(page);
    // The builder keeps a reference to the page, which the document's shared pointer keeps alive.
    return PageBuilder(*page);
}

Document numberedDocument(int pages) {
    Document document;
    const std::uint16_t font = addFont(document, 10);
    for (int number = 1; number <= pages; ++number) {
        // Each page gets "Linha N" near the top and a right-aligned "Página N de M" lower down,
        // both in the one 10 pt font.
        addPage(document)
            .text({20000, 20000, 100000, 5000}, QStringLiteral("Linha %1").arg(number), font)
            .text({100000, 280000, 90000, 5000},
                  QStringLiteral("Página %1 de %2").arg(number).arg(pages), font, HAlign::Right);
    }
    return document;
}

} // namespace reportengine::testing

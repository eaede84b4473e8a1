#pragma once

#include "reportengine/page/PageModel.h"

// Page models built by hand, as the paginator would leave them, for the device and viewer
// tests.
namespace reportengine::testing {

// Adds a family (Liberation Sans unless told) at that size with the metrics the engine measures
// for Liberation Sans.
std::uint16_t addFont(Document& document, double pointSize, bool bold = false,
                      const QString& family = QStringLiteral("Liberation Sans"));

// Appends primitives to a page, keeping the paint order.
class PageBuilder {
public:
    explicit PageBuilder(Page& page) : m_page(page) {}

    PageBuilder& text(const Box& box, const QString& text, std::uint16_t font,
                      HAlign align = HAlign::Left, bool clipped = true);
    PageBuilder& rect(const Box& box, QRgb fill, QRgb border = 0, Micrometres borderWidth = 0);
    PageBuilder& line(const Point& from, const Point& to, Micrometres width = 265);
    PageBuilder& image(const Box& target, const QImage& image);
    // The page itself, for a test that changes it after it was built.
    Page& page() { return m_page; }

private:
    Page& m_page;
};

// Appends a page numbered after the last one.
PageBuilder addPage(Document& document);

// A document of `pages` A4 pages, each with "Página N de M" at its foot and "Linha N" at the
// top, in 10 pt.
Document numberedDocument(int pages);

} // namespace reportengine::testing

/*
 * Writes fragments onto the document's pages and can take back what was written since a marker.
 * openPage adds a page, place and placeAt copy a fragment's primitives onto it shifted to a y
 * position, and mark records the size of every list so cut can remove that tail and return it as a
 * fragment. closePage trims storage. finish patches the page-number texts once the page count is
 * known.
 */
#include "PageWriter.h"

#include "reportengine/fill/PrimitiveLists.h"
#include "reportengine/fill/TextValue.h"

namespace reportengine {

PageWriter::PageWriter(Document& document, const Box& printable, Micrometres footerHeight)
    : m_document(document), m_printable(printable), m_footerHeight(footerHeight) {}

void PageWriter::openPage() {
    auto page = std::make_shared<Page>();
    // Page numbers count from 1 in the order pages are opened.
    page->number = int(m_pages.size()) + 1;
    m_document.pages.push_back(page);
    m_pages.push_back({std::move(page), {}});
    // Writing and the body both start at the printable top; markBodyStart moves the body start
    // below the headers.
    m_y = m_bodyStart = m_printable.top;
    m_breakPoints.clear();
}

void PageWriter::place(const Fragment& fragment) {
    placeAt(fragment, m_y);
    // The fragment's top and its own break points, in page coordinates, become places where cut
    // may divide the page: placed at 5000 with break point 1200 gives 5000 and 6200.
    m_breakPoints.push_back(m_y);
    for (Micrometres point : fragment.breakPoints)
        m_breakPoints.push_back(m_y + point);
    m_y += fragment.height;
}

void PageWriter::placeAt(const Fragment& fragment, Micrometres top) {
    Page& current = page();
    // Texts append after the page's existing ones, so each reference is offset by the text count
    // before the append.
    const auto firstText = std::uint32_t(current.texts.size());
    primitives::appendMoved(current, fragment, 0, top);
    for (const PageNumberRef& ref : fragment.pageNumbers) {
        const PageNumberRef placed{firstText + ref.text, ref.variable};
        // Until finish the count is not known, so the page's number is passed as the count too;
        // finish rewrites these texts.
        current.texts[placed.text].text =
            pageNumberText(*placed.variable, current.number, current.number);
        m_pages.back().pageNumbers.push_back(placed);
    }
}

PageWriter::Marker PageWriter::mark() const {
    const Page& current = *m_pages.back().page;
    return {pageIndex(),
            m_y,
            current.texts.size(),
            current.rects.size(),
            current.lines.size(),
            current.images.size(),
            current.paintOrder.size(),
            m_pages.back().pageNumbers.size()};
}

bool PageWriter::isBodyStart(const Marker& marker) const {
    return marker.page == pageIndex() && marker.y == m_bodyStart;
}

// Everything past the marker's counts is copied into a tail with paint indices rebased to the
// tail's lists, then moved up by marker.y so the taken fragment starts at 0.
Fragment PageWriter::cut(const Marker& marker) {
    Page& current = page();
    Fragment taken;
    taken.height = m_y - marker.y;
    Page tail;
    tail.paintOrder.assign(current.paintOrder.begin() + marker.paintOrder,
                           current.paintOrder.end());
    for (PaintItem& item : tail.paintOrder) {
        switch (item.kind) {
        case PrimitiveKind::Text:
            item.index -= std::uint32_t(marker.texts);
            break;
        case PrimitiveKind::Rect:
            item.index -= std::uint32_t(marker.rects);
            break;
        case PrimitiveKind::Line:
            item.index -= std::uint32_t(marker.lines);
            break;
        case PrimitiveKind::Image:
            item.index -= std::uint32_t(marker.images);
            break;
        }
    }
    tail.texts.assign(current.texts.begin() + marker.texts, current.texts.end());
    tail.rects.assign(current.rects.begin() + marker.rects, current.rects.end());
    tail.lines.assign(current.lines.begin() + marker.lines, current.lines.end());
    tail.images.assign(current.images.begin() + marker.images, current.images.end());
    primitives::appendMoved(taken, tail, 0, -marker.y);

    // Page-number references past the marker move with their texts, rebased the same way; the page
    // keeps only those before it.
    auto& refs = m_pages.back().pageNumbers;
    for (auto ref = refs.begin() + marker.pageNumbers; ref != refs.end(); ++ref)
        taken.pageNumbers.push_back({ref->text - std::uint32_t(marker.texts), ref->variable});
    refs.resize(marker.pageNumbers);
    // Break points below the marker become the taken fragment's break points, so placeSplitting
    // can divide it again.
    for (Micrometres point : m_breakPoints) {
        if (point > marker.y)
            taken.breakPoints.push_back(point - marker.y);
    }
    std::erase_if(m_breakPoints, [&](Micrometres point) { return point > marker.y; });

    // The lists are truncated back to the marker's sizes, so cut expects a marker taken on the
    // current page.
    current.paintOrder.resize(marker.paintOrder);
    current.texts.resize(marker.texts);
    current.rects.resize(marker.rects);
    current.lines.resize(marker.lines);
    current.images.resize(marker.images);
    m_y = marker.y;
    return taken;
}

// A finished page keeps no spare capacity: the document holds thousands of pages.
void PageWriter::closePage() {
    Page& finished = page();
    finished.texts.shrink_to_fit();
    finished.rects.shrink_to_fit();
    finished.lines.shrink_to_fit();
    finished.images.shrink_to_fit();
    finished.paintOrder.shrink_to_fit();
}

// Each recorded page-number text is rewritten with its page number and the number of pages opened.
void PageWriter::finish() {
    const int count = int(m_pages.size());
    for (const WrittenPage& written : m_pages) {
        Page& current = *written.page;
        for (const PageNumberRef& ref : written.pageNumbers)
            current.texts[ref.text].text = pageNumberText(*ref.variable, current.number, count);
    }
}

} // namespace reportengine

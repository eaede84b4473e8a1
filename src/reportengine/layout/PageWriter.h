#pragma once

#include "reportengine/fill/Fragment.h"
#include "reportengine/page/PageModel.h"

#include <memory>
#include <vector>

namespace reportengine {

// Lays fragments down the pages of a document, from the top of the printable area to the
// top of the page footer, and remembers which texts carry the page number.
class PageWriter {
public:
    // A place in the document to which what follows can be taken back (a kept range).
    struct Marker {
        int page = -1;
        Micrometres y = 0;
        std::size_t texts = 0, rects = 0, lines = 0, images = 0, paintOrder = 0, pageNumbers = 0;
    };

    PageWriter(Document& document, const Box& printable, Micrometres footerHeight);

    bool hasPage() const { return !m_pages.empty(); }
    int pageIndex() const { return int(m_pages.size()) - 1; }
    Page& page() { return *m_pages.back().page; }

    void openPage();
    // The current page is finished: from now on it is only read, until finish().
    void closePage();
    // Where the body of the current page starts, below its header and reprinted headers.
    void markBodyStart() { m_bodyStart = m_y; }
    bool isAtBodyStart() const { return m_y == m_bodyStart; }
    Micrometres bodyBottom() const { return m_printable.bottom() - m_footerHeight; }
    Micrometres remaining() const { return bodyBottom() - m_y; }

    // Places the fragment at the current position and moves below it.
    void place(const Fragment& fragment);
    // Places the fragment with its top at `top`, leaving the current position alone.
    void placeAt(const Fragment& fragment, Micrometres top);

    Marker mark() const;
    bool isBodyStart(const Marker& marker) const;
    // Takes everything placed on the current page since the marker off the page, with
    // break points between the fragments it was made of.
    Fragment cut(const Marker& marker);

    // Ends the document: the page counts, known only now, are patched into "Página N de M".
    void finish();

private:
    // A page as the writer keeps it: still writable, for the page counts at the end.
    struct WrittenPage {
        std::shared_ptr<Page> page;
        std::vector<PageNumberRef> pageNumbers;
    };

    Document& m_document;
    std::vector<WrittenPage> m_pages;
    Box m_printable;
    Micrometres m_footerHeight;
    Micrometres m_y = 0;
    Micrometres m_bodyStart = 0;
    // Where the current page may be divided again: between the fragments placed on it.
    std::vector<Micrometres> m_breakPoints;
};

} // namespace reportengine

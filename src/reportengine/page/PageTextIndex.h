#pragma once

#include "PageModel.h"

#include <QByteArray>
#include <vector>

namespace reportengine {

// One place a search found: a line of one text of one page.
struct TextMatch {
    int page = 0; // index into the document's pages
    int text = 0; // index into the page's texts
    int line = 0; // line of that text
    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Reading order: page by page, then down each page and across each line.
bool comesBefore(const Document& document, const TextMatch& a, const TextMatch& b);

// Where a match stands on its page: the line of its text, as wide as the text's box.
Box matchBox(const Document& document, const TextMatch& match);

// The texts of a document's pages as a search reads them, folded once per page (see
// foldForSearch) when a search first needs it, and kept: searching again as the user types
// reads only these bytes, never the page model. A month of shipments folds to some twenty
// megabytes, a fraction of the pages themselves.
class PageTextIndex {
public:
    // Forgets every page: the document changed, or its pages were patched.
    void clear();
    // Appends the matches of `needle` (already folded) on page `pageIndex`, in reading order.
    void find(const Document& document, int pageIndex, const QByteArray& needle,
              std::vector<TextMatch>& matches);
    // Bytes held by the folded pages.
    qsizetype size() const { return m_size; }

private:
    const QByteArray& folded(const Document& document, int pageIndex);

    std::vector<QByteArray> m_pages; // by page index; null until folded
    qsizetype m_size = 0;
};

} // namespace reportengine

/*
 * Searches the folded texts of a page and returns the hits in reading order. PageTextIndex folds
 * each page's texts once into one byte array, each text followed by a separator byte, and keeps it
 * by page index; find scans that array and maps each hit back to a text and a line by counting
 * separators and line breaks. matchBox turns a match into its line's box, and comesBefore orders
 * matches by page, top, left, then text index.
 */
#include "PageTextIndex.h"

#include "SearchFolding.h"

#include <QByteArrayMatcher>
#include <algorithm>

namespace reportengine {

namespace {

// Between two texts of a page in its folded form; folding never leaves one inside a text.
constexpr char TextSeparator = '\x1f';

} // namespace

bool comesBefore(const Document& document, const TextMatch& a, const TextMatch& b) {
    if (a.page != b.page)
        return a.page < b.page;
    const Box boxA = matchBox(document, a);
    const Box boxB = matchBox(document, b);
    if (boxA.top != boxB.top)
        return boxA.top < boxB.top;
    if (boxA.left != boxB.left)
        return boxA.left < boxB.left;
    // Equal positions fall back to the text index, so no two distinct texts compare as equal.
    return a.text < b.text;
}

Box matchBox(const Document& document, const TextMatch& match) {
    const TextRun& run = document.page(match.page).texts.at(match.text);
    const Micrometres lineHeight = document.font(run).lineHeight;
    return {run.box.left, run.box.top + match.line * lineHeight, run.box.width, lineHeight};
}

void PageTextIndex::clear() {
    m_pages.clear();
    m_size = 0;
}

const QByteArray& PageTextIndex::folded(const Document& document, int pageIndex) {
    // New entries are null, which marks a page not yet folded.
    if (m_pages.size() <= std::size_t(pageIndex))
        m_pages.resize(pageIndex + 1);
    QByteArray& text = m_pages[pageIndex];
    if (!text.isNull())
        return text;
    // A non-null empty array marks the page as folded, so a page without texts is not folded
    // again.
    text = QByteArray(""); // a page without texts is folded too, and empty
    for (const TextRun& run : document.page(pageIndex).texts) {
        appendFoldedForSearch(run.text, text);
        text += TextSeparator;
    }
    // Spare capacity is dropped before it is added to m_size.
    text.squeeze();
    m_size += text.capacity();
    return text;
}

void PageTextIndex::find(const Document& document, int pageIndex, const QByteArray& needle,
                         std::vector<TextMatch>& matches) {
    if (needle.isEmpty())
        return;
    const QByteArray& text = folded(document, pageIndex);
    const QByteArrayMatcher matcher(needle);
    const std::size_t first = matches.size();
    // Texts and lines are counted as the scan goes, never from the start again.
    int textIndex = 0;
    qsizetype textStart = 0;
    qsizetype counted = 0;
    for (qsizetype at = matcher.indexIn(text); at >= 0;
         at = matcher.indexIn(text, at + needle.size())) {
        // counted only moves forward, so across all hits each byte is checked for a separator
        // once.
        for (; counted < at; ++counted) {
            if (text[counted] == TextSeparator) {
                ++textIndex;
                textStart = counted + 1;
            }
        }
        const int line = int(std::count(text.begin() + textStart, text.begin() + at, '\n'));
        matches.push_back({pageIndex, textIndex, line});
    }
    // Sorts only the entries appended here, leaving earlier matches in place; stable keeps hits of
    // one line in scan order.
    std::stable_sort(matches.begin() + first, matches.end(),
                     [&document](const TextMatch& a, const TextMatch& b) {
                         return comesBefore(document, a, b);
                     });
}

} // namespace reportengine

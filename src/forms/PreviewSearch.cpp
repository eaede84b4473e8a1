/*
 * Searches the viewer's document for folded text, collecting matches page by page along with the
 * index of the one shown. setText restarts the search, pagesAdded extends it over pages the viewer
 * gains, and documentChanged redoes it once the pages are replaced; each picks the place to show
 * from an anchor. show moves the viewer to the current match, and markPage hands the viewer the
 * boxes of every match on the page on screen, naming the current one.
 */
#include "PreviewSearch.h"

#include "reportengine/page/SearchFolding.h"
#include "reportengine/viewer/PageViewer.h"

#include <algorithm>

namespace forms {

using reportengine::Document;
using reportengine::TextMatch;

// Parented to the viewer, so it is destroyed with it.
PreviewSearch::PreviewSearch(reportengine::PageViewer* viewer) : QObject(viewer), m_viewer(viewer) {
    connect(viewer, &reportengine::PageViewer::pageCountChanged, this, &PreviewSearch::pagesAdded);
    connect(viewer, &reportengine::PageViewer::documentChanged, this,
            &PreviewSearch::documentChanged);
    connect(viewer, &reportengine::PageViewer::pageChanged, this, &PreviewSearch::markPage);
}

void PreviewSearch::setText(const QString& text) {
    // The place shown before the new text, so that typing further stays at or after it.
    std::optional<TextMatch> anchor;
    if (m_current >= 0)
        anchor = m_matches[m_current];
    m_needle = reportengine::foldForSearch(text);
    m_matches.clear();
    m_current = -1;
    searchPages(0);
    chooseFrom(anchor);
    show();
    emit changed();
}

void PreviewSearch::searchPages(int from) {
    const Document* document = m_viewer->document();
    // Recorded before the loop, so pagesAdded resumes at the first page not yet searched; it is 0
    // when there is no document.
    m_searched = document ? document->pageCount() : 0;
    for (int page = from; page < m_searched; ++page)
        m_index.find(*document, page, m_needle, m_matches);
}

// The first place at or after the anchor, else the first of all; without an anchor, the first
// from the page on screen.
void PreviewSearch::chooseFrom(const std::optional<TextMatch>& anchor) {
    if (m_matches.empty())
        return;
    const Document& document = *m_viewer->document();
    const auto from =
        anchor && isValid(*anchor)
            ? std::find_if(m_matches.begin(), m_matches.end(),
                           [&](const TextMatch& match) {
                               return !reportengine::comesBefore(document, match, *anchor);
                           })
            : std::find_if(m_matches.begin(), m_matches.end(), [this](const TextMatch& match) {
                  // absolutePageNumber counts from 1 and match.page from 0: with screen page 3 on
                  // view, a match on page index 2 qualifies.
                  return match.page + 1 >= m_viewer->absolutePageNumber();
              });
    // Nothing at or after the anchor wraps to the first match: an anchor past the last match gives
    // index 0.
    m_current = from == m_matches.end() ? 0 : int(from - m_matches.begin());
}

bool PreviewSearch::isValid(const TextMatch& match) const {
    const Document* document = m_viewer->document();
    // An anchor kept from a replaced document may point past its pages or texts; it is then
    // ignored, and the choice falls back to the page on screen.
    return document && match.page < document->pageCount() &&
           std::size_t(match.text) < document->page(match.page).texts.size();
}

// A page made after the search started is searched as it arrives; the first place found
// is shown when there was none yet.
void PreviewSearch::pagesAdded() {
    // An empty needle means no search is running.
    if (m_needle.isEmpty())
        return;
    searchPages(m_searched);
    if (m_current < 0 && !m_matches.empty()) {
        chooseFrom(std::nullopt);
        show();
    }
    emit changed();
}

// The pages were patched at the end of the report (their page counts), or the report was made
// again: searched anew, the place shown kept where it still is.
void PreviewSearch::documentChanged() {
    m_index.clear();
    if (m_needle.isEmpty())
        return;
    std::optional<TextMatch> kept;
    if (m_current >= 0)
        kept = m_matches[m_current];
    m_matches.clear();
    m_current = -1;
    searchPages(0);
    chooseFrom(kept);
    // The viewer moves only when the chosen place differs from the kept one; otherwise only the
    // marks are refreshed and the user's scroll stays.
    if (m_current >= 0 && (!kept || m_matches[m_current] != *kept))
        show();
    else
        markPage();
    emit changed();
}

PreviewSearch::Wrap PreviewSearch::next() {
    return step(1);
}

PreviewSearch::Wrap PreviewSearch::previous() {
    return step(-1);
}

PreviewSearch::Wrap PreviewSearch::step(int by) {
    if (m_matches.empty())
        return Wrap::None;
    const int places = count();
    const int to = m_current + by;
    Wrap wrap = Wrap::None;
    if (to >= places)
        wrap = Wrap::ToFirst;
    else if (to < 0)
        wrap = Wrap::ToLast;
    // With 5 places, next from index 4 gives to = 5, index 0 and ToFirst; previous from 0 gives
    // -1, index 4 and ToLast.
    m_current = (to + places) % places;
    show();
    emit changed();
    return wrap;
}

void PreviewSearch::show() {
    if (m_current < 0) {
        markPage();
        return;
    }
    const TextMatch& match = m_matches[m_current];
    m_viewer->gotoPage(match.page + 1);
    markPage();
    m_viewer->scrollToBox(reportengine::matchBox(*m_viewer->document(), match));
}

void PreviewSearch::markPage() {
    const Document* document = m_viewer->document();
    const int page = m_viewer->absolutePageNumber() - 1;
    std::vector<reportengine::Box> boxes;
    int current = -1;
    if (document && page >= 0) {
        // Matches are grouped by page, so equal_range comparing pages alone finds this page's run;
        // the probe's other fields do not matter.
        const auto onPage = std::equal_range(
            m_matches.begin(), m_matches.end(), TextMatch{page, 0, 0},
            [](const TextMatch& a, const TextMatch& b) { return a.page < b.page; });
        for (auto match = onPage.first; match != onPage.second; ++match) {
            // current is a position within boxes, or -1 when the shown match is on another page.
            if (match - m_matches.begin() == m_current)
                current = int(boxes.size());
            boxes.push_back(reportengine::matchBox(*document, *match));
        }
    }
    m_viewer->setMarks(std::move(boxes), current);
}

} // namespace forms

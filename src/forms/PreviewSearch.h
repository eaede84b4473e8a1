#pragma once

#include "reportengine/page/PageTextIndex.h"

#include <QObject>
#include <optional>
#include <vector>

namespace reportengine {
class PageViewer;
}

namespace forms {

// The search of a preview's pages for a text, case and accents ignored: every page the viewer
// holds and each page added while the report is still being made. The place found is shown:
// its page on screen, scrolled into sight, marked with the other places on that page.
class PreviewSearch : public QObject {
    Q_OBJECT
public:
    // Whether going to the next or previous place went round the end of the report.
    enum class Wrap { None, ToFirst, ToLast };

    explicit PreviewSearch(reportengine::PageViewer* viewer);

    // Searches from the place shown (or the page on screen), as the user types; an empty
    // text ends the search and takes its marks away.
    void setText(const QString& text);
    Wrap next();
    Wrap previous();

    int count() const { return int(m_matches.size()); }
    // The place shown, counted from 1; 0 while there is none.
    int current() const { return m_current + 1; }
    const reportengine::PageTextIndex& index() const { return m_index; }

signals:
    // The places found or the one shown changed.
    void changed();

private:
    void searchPages(int from);
    void pagesAdded();
    void documentChanged();
    void chooseFrom(const std::optional<reportengine::TextMatch>& anchor);
    Wrap step(int by);
    void show();
    void markPage();
    bool isValid(const reportengine::TextMatch& match) const;

    reportengine::PageViewer* m_viewer;
    reportengine::PageTextIndex m_index;
    QByteArray m_needle;
    std::vector<reportengine::TextMatch> m_matches;
    int m_current = -1;
    int m_searched = 0; // pages of the document searched so far
};

} // namespace forms

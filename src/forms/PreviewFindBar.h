#pragma once

#include "PreviewSearch.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

namespace forms {

// The preview's find bar: the text to find, searched in every page as it is typed, the place
// shown out of those found ("3 de 12"), the previous and next place (also Shift+Enter and
// Enter in the text), and its close button. Closed, it takes the marks away from the pages;
// opened again, it searches its text again.
class PreviewFindBar : public QFrame {
    Q_OBJECT
public:
    PreviewFindBar(reportengine::PageViewer* viewer, QWidget* parent);

    QLineEdit* findText() const { return m_text; }
    QLabel* places() const { return m_places; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* closeButton() const { return m_close; }
    const PreviewSearch& search() const { return *m_search; }

    // Shows the bar with its text selected and the focus in it.
    void openSearch();
    void closeSearch();
    void next();
    void previous();

signals:
    // Going to the next or previous place went round the report's end: what to tell the user.
    void wrapped(const QString& word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPlaces();
    void tellWrap(PreviewSearch::Wrap wrap);

    reportengine::PageViewer* m_viewer;
    PreviewSearch* m_search;
    QLineEdit* m_text;
    QToolButton* m_previous;
    QToolButton* m_next;
    QLabel* m_places;
    QToolButton* m_close;
};

} // namespace forms

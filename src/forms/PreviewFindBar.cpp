/*
 * Builds the preview's find bar and ties it to a PreviewSearch over the page viewer. Typed text
 * goes to the search at once, and the search's changed signal refreshes the label of places. The
 * buttons and the Enter keys step through the places, and a wrap round the report is passed on
 * through the wrapped signal. User actions run through guarded or runGuarded, so their failures
 * end in the error box. The bar starts hidden; closing it empties the search, and openSearch fills
 * the search again from the text kept in the line edit.
 */
#include "PreviewFindBar.h"

#include "HandlerGuard.h"
#include "PreviewLook.h"

#include "reportengine/viewer/PageViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace forms {

PreviewFindBar::PreviewFindBar(reportengine::PageViewer* viewer, QWidget* parent)
    : QFrame(parent), m_viewer(viewer), m_search(new PreviewSearch(viewer)) {
    setObjectName(QStringLiteral("PanelLocalizar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* caption = new QLabel(QStringLiteral("Localizar:"), this);
    caption->setFont(previewFont(11, true));
    paintNavy(caption);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("EdtLocalizar"));
    m_text->setToolTip(
        QStringLiteral("Texto a localizar em todas as páginas, sem diferença de maiúsculas e "
                       "acentos"));
    m_text->setFixedWidth(220);
    // The filter catches Enter in the text before the line edit itself handles the key.
    m_text->installEventFilter(this);
    m_previous = flatButton(this, QStringLiteral("SpbLocalizarAnterior"),
                            style()->standardIcon(QStyle::SP_ArrowUp),
                            QStringLiteral("Ocorrência anterior (Shift+F3)"));
    m_next = flatButton(this, QStringLiteral("SpbLocalizarProxima"),
                        style()->standardIcon(QStyle::SP_ArrowDown),
                        QStringLiteral("Próxima ocorrência (F3)"));
    m_places = new QLabel(this);
    m_places->setObjectName(QStringLiteral("LblOcorrencias"));
    m_places->setFont(previewFont(11, true));
    m_close = flatButton(this, QStringLiteral("SpbFecharLocalizar"),
                         style()->standardIcon(QStyle::SP_DialogCloseButton),
                         QStringLiteral("Fechar a busca (Esc)"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(caption);
    layout->addWidget(m_text);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_places);
    layout->addStretch(1);
    layout->addWidget(m_close);

    connect(m_text, &QLineEdit::textChanged, this,
            guarded(this, [this](const QString& text) { m_search->setText(text); }));
    connect(m_search, &PreviewSearch::changed, this, &PreviewFindBar::showPlaces);
    connect(m_previous, &QToolButton::clicked, this, guarded(this, [this] { previous(); }));
    connect(m_next, &QToolButton::clicked, this, guarded(this, [this] { next(); }));
    connect(m_close, &QToolButton::clicked, this, guarded(this, [this] { closeSearch(); }));
    // The bar starts hidden, which is what openSearch's isHidden test relies on to search again on
    // the first opening.
    hide();
}

void PreviewFindBar::openSearch() {
    // The search is run again with the kept text only when the bar is reopened; when it is already
    // open, openSearch just moves the focus back to the text.
    if (isHidden()) {
        show();
        m_search->setText(m_text->text());
    }
    // With the text selected, typing replaces the last search rather than adding to it.
    m_text->setFocus();
    m_text->selectAll();
}

// The reader goes back to the pages: the focus left to itself would fall on the page box,
// whose first entry makes the report again.
void PreviewFindBar::closeSearch() {
    // Focus is moved only when it is inside the bar; focus anywhere else stays where it is.
    if (isAncestorOf(QApplication::focusWidget()))
        m_viewer->setFocus();
    hide();
    // Only the search is emptied, which takes the marks off the pages; the line edit keeps its
    // text for the next openSearch.
    m_search->setText(QString());
}

void PreviewFindBar::next() {
    tellWrap(m_search->next());
}

void PreviewFindBar::previous() {
    tellWrap(m_search->previous());
}

void PreviewFindBar::tellWrap(PreviewSearch::Wrap wrap) {
    switch (wrap) {
    case PreviewSearch::Wrap::None:
        break;
    case PreviewSearch::Wrap::ToFirst:
        emit wrapped(QStringLiteral("Fim do relatório: a busca recomeçou da primeira página"));
        break;
    case PreviewSearch::Wrap::ToLast:
        emit wrapped(QStringLiteral("Início do relatório: a busca recomeçou da última página"));
        break;
    }
}

void PreviewFindBar::showPlaces() {
    // An empty text clears the label even though the count is then zero, so an empty box never
    // shows "Nenhuma ocorrência".
    if (m_text->text().isEmpty())
        m_places->clear();
    else if (m_search->count() == 0)
        m_places->setText(QStringLiteral("Nenhuma ocorrência"));
    else
        m_places->setText(
            QStringLiteral("%1 de %2").arg(m_search->current()).arg(m_search->count()));
}

// Enter goes to the next place, Shift+Enter to the previous one, staying in the text.
bool PreviewFindBar::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the text are handled; every other event passes on untouched.
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Other keys pass on, so the line edit still edits as usual.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // An event filter is not a connected slot, so it is guarded by hand here.
    runGuarded(this, [this, key] {
        if (key->modifiers() & Qt::ShiftModifier)
            previous();
        else
            next();
    });
    // Returning true consumes the Enter, so the line edit never receives it.
    return true;
}

} // namespace forms

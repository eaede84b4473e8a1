/*
 * Builds the waiting window, a label over an endless progress bar with an optional cancel button,
 * and the filter that blocks input elsewhere. Esc and the close box are routed to the cancel
 * button. While an InputBlocker lives, the application-wide filter drops input events aimed at any
 * widget whose window is not a ProgressWindow.
 */
#include "ProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

namespace {

// Close counts as input, so that no other window can be closed during the wait.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* owner, const QString& doing, bool cancellable)
    : QDialog(owner) {
    setObjectName(QStringLiteral("Progresso"));
    setWindowTitle(QStringLiteral("Aguarde"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   (cancellable ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
    auto* layout = new QVBoxLayout(this);
    m_doing = new QLabel(doing, this);
    m_doing->setObjectName(QStringLiteral("L_Status"));
    m_doing->setMinimumWidth(320);
    auto* bar = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator, with no percentage.
    bar->setRange(0, 0);
    m_cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("B_Cancela"));
    m_cancel->setVisible(cancellable);
    layout->addWidget(m_doing);
    layout->addWidget(bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
}

void ProgressWindow::reject() {
    // Without a cancel button Esc does nothing; with one, it runs whatever is connected to that
    // button.
    if (!m_cancel->isHidden())
        m_cancel->click();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The window goes when the wait is over, never at the user's hand.
    event->ignore();
    reject();
}

InputBlocker::InputBlocker() {
    qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
    qApp->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type()) || !watched->isWidgetType())
        return false;
    // Returning true drops the event; widgets inside a progress window receive theirs.
    return !qobject_cast<ProgressWindow*>(static_cast<QWidget*>(watched)->window());
}

} // namespace forms

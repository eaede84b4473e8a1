/*
 * Closes one visible window per timer tick and prints what it closed, so a run can finish without
 * a user. The timer repeats, so several windows close one tick at a time.
 */
#include "WindowCloser.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

namespace {

void printLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fflush(stdout);
}

} // namespace

WindowCloser::WindowCloser(int interval) {
    connect(&m_timer, &QTimer::timeout, this, &WindowCloser::closeShownWindows);
    m_timer.start(interval);
}

void WindowCloser::closeShownWindows() {
    // A modal box goes first: the window under it waits for it.
    QWidget* shown = QApplication::activeModalWidget();
    if (!shown) {
        // Without a modal box, the last visible top-level window in Qt's list is chosen.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown = window;
    }
    if (!shown)
        return;
    // A message box is reported by its text, and any other window by its title.
    if (const auto* box = qobject_cast<const QMessageBox*>(shown))
        printLine(QStringLiteral("mensagem: ") + box->text());
    else
        printLine(QStringLiteral("janela: ") + shown->windowTitle());
    shown->close();
}

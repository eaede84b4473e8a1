#pragma once

#include "forms/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

namespace testsupport {

// Acts once the small window that says a statement waits for another one on the session is
// shown, as a user who sees it would: `then` runs once, from the event loop of that wait.
class WhenSessionWaitShown {
public:
    explicit WhenSessionWaitShown(std::function<void()> then) : m_then(std::move(then)) {
        QObject::connect(&m_watcher, &QTimer::timeout, [this] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<forms::ProgressWindow*>(shown);
                if (!progress || !progress->isVisible() ||
                    progress->doing()->text() !=
                        QStringLiteral("Aguardando o fim de outra consulta ao banco de dados "
                                       "nesta sessão..."))
                    continue;
                m_watcher.stop();
                m_seen = true;
                m_then();
                return;
            }
        });
        m_watcher.start(20);
    }

    bool seen() const { return m_seen; }

private:
    std::function<void()> m_then;
    QTimer m_watcher;
    bool m_seen = false;
};

} // namespace testsupport

#pragma once

#include <QObject>
#include <QTimer>

// For a check without a user at the screen: every `interval` milliseconds, closes the windows
// and message boxes the module has on screen, as the user's close box would, and lists each
// on the standard output ("janela: <title>", "mensagem: <text>").
class WindowCloser : public QObject {
public:
    explicit WindowCloser(int interval);

private:
    void closeShownWindows();

    QTimer m_timer;
};

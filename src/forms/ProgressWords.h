#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <mutex>

class QLabel;

namespace forms {

// What a worker says it is doing, shown on a label of the program's thread at most twenty
// times a second and always the latest words: a month's pages say thousands of them, and a
// repaint for each would take from the work the core it runs on. The first words show at once.
class ProgressWords {
public:
    explicit ProgressWords(QLabel* label);
    ProgressWords(const ProgressWords&) = delete;
    ProgressWords& operator=(const ProgressWords&) = delete;

    // From any thread.
    void say(const QString& words);
    // From the program's thread: words said later are no longer shown.
    void silence();

private:
    void show();

    QPointer<QLabel> m_label;
    QObject m_context; // of the program's thread; what is still due to it goes with it
    QElapsedTimer m_sinceShown;
    std::mutex m_mutex;
    QString m_latest;
    bool m_due = false;
    bool m_silenced = false;
};

} // namespace forms

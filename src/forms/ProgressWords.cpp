/*
 * say stores the latest words under the mutex and, when no show is pending, queues a timer on
 * m_context's thread so the label updates at most every 50 ms. show clears the pending flag and
 * writes the latest words unless silenced.
 */
#include "ProgressWords.h"

#include <QLabel>
#include <QTimer>

namespace forms {

namespace {

constexpr qint64 ShownEveryMs = 50;

} // namespace

ProgressWords::ProgressWords(QLabel* label) : m_label(label) {}

void ProgressWords::say(const QString& words) {
    const std::lock_guard lock(m_mutex);
    m_latest = words;
    if (m_due || m_silenced)
        return;
    m_due = true;
    QMetaObject::invokeMethod(&m_context, [this] {
        const qint64 wait =
            m_sinceShown.isValid() ? qMax<qint64>(0, ShownEveryMs - m_sinceShown.elapsed()) : 0;
        QTimer::singleShot(wait, &m_context, [this] { show(); });
    });
}

void ProgressWords::silence() {
    const std::lock_guard lock(m_mutex);
    m_silenced = true;
}

void ProgressWords::show() {
    QString words;
    {
        const std::lock_guard lock(m_mutex);
        m_due = false;
        if (m_silenced)
            return;
        words = m_latest;
    }
    m_sinceShown.start();
    // m_label is a QPointer, so a label destroyed meanwhile is skipped.
    if (m_label)
        m_label->setText(words);
}

} // namespace forms

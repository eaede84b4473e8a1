#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>

// The page making held at a band event: a report's before-print event, which the worker making
// the pages hands to `maker`'s thread, waits until the test releases it (a minute at most),
// while everything else of the program goes on. The test acts meanwhile from timers.
class HeldBandEvents : public QObject {
public:
    explicit HeldBandEvents(QObject* maker) { maker->installEventFilter(this); }

    bool holding() const { return m_holding; }
    void release() { m_released = true; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::MetaCall || m_released || m_holding)
            return false;
        m_holding = true;
        const QDeadlineTimer deadline(60000);
        while (!m_released && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        m_holding = false;
        return false;
    }

private:
    bool m_holding = false;
    bool m_released = false;
};

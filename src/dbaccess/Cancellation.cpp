/*
 * Lets a cancel request reach a running statement through the stop function that a Watch installs
 * for its lifetime. The flag marks later work as cancelled.
 */
#include "Cancellation.h"

namespace dbaccess {

void Cancellation::cancel() {
    // The same lock as Watch, so stop cannot be called after a Watch destructor has cleared it.
    const std::lock_guard lock(m_lock);
    m_cancelled = true;
    if (m_stop)
        m_stop();
}

Cancellation::Watch::Watch(Cancellation& cancellation, std::function<void()> stop)
    : m_cancellation(cancellation) {
    const std::lock_guard lock(m_cancellation.m_lock);
    m_cancellation.m_stop = std::move(stop);
}

Cancellation::Watch::~Watch() {
    const std::lock_guard lock(m_cancellation.m_lock);
    m_cancellation.m_stop = nullptr;
}

} // namespace dbaccess

/*
 * Runs a worker thread that takes pages from one queue, deflates them with its own Deflater and
 * appends the results to a second queue in the same order. The writer's thread calls start to
 * queue a page, oldestDone to poll and take to wait for the oldest result. One mutex guards both
 * queues and the stop flag, and one condition variable wakes both sides. m_inFlight is changed
 * only by start and take, both on the writer's thread.
 */
#include "PageCompressor.h"

#include <exception>

namespace reportengine::pdf {

// m_thread is declared last, so run starts only after the other members exist.
PageCompressor::PageCompressor(int level) : m_deflater(level), m_thread([this] { run(); }) {}

PageCompressor::~PageCompressor() {
    {
        const std::lock_guard lock(m_mutex);
        // The flag is set under the lock so the worker cannot miss the wakeup between its check
        // and its wait.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void PageCompressor::start(QByteArray page) {
    {
        const std::lock_guard lock(m_mutex);
        m_queued.push_back(std::move(page));
    }
    ++m_inFlight;
    m_changed.notify_all();
}

bool PageCompressor::oldestDone() {
    const std::lock_guard lock(m_mutex);
    return !m_compressed.empty();
}

QByteArray PageCompressor::take() {
    std::unique_lock lock(m_mutex);
    // The wait ends only when a result arrives, so take is called only while a page is in flight.
    m_changed.wait(lock, [this] { return !m_compressed.empty(); });
    QByteArray compressed = std::move(m_compressed.front());
    m_compressed.pop_front();
    --m_inFlight;
    return compressed;
}

void PageCompressor::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queued.empty(); });
        // Stopping returns at once; pages still queued are not compressed.
        if (m_stopping)
            return;
        QByteArray page = std::move(m_queued.front());
        m_queued.pop_front();
        // The lock is released while compressing, so start and take can proceed meanwhile.
        lock.unlock();
        // A failure reaches the writer as an empty stream: an exception would end the program.
        QByteArray compressed;
        try {
            compressed = m_deflater.deflate(page);
        } catch (const std::exception&) {
        }
        lock.lock();
        m_compressed.push_back(std::move(compressed));
        m_changed.notify_all();
    }
}

} // namespace reportengine::pdf

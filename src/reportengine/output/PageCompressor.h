#pragma once

#include "Deflater.h"

#include <QByteArray>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

namespace reportengine::pdf {

// Compresses pages' streams on a thread of its own while the next pages are drawn: on a
// machine of two cores the file is written at the pace of the drawing alone. The drawing may
// run some pages ahead, so that neither side waits on the other page by page.
class PageCompressor {
public:
    explicit PageCompressor(int level);
    ~PageCompressor();
    PageCompressor(const PageCompressor&) = delete;
    PageCompressor& operator=(const PageCompressor&) = delete;

    // Queues a page after the ones already started.
    void start(QByteArray page);
    // Pages started and not yet taken.
    std::size_t inFlight() const { return m_inFlight; }
    // Whether the oldest page not yet taken is compressed.
    bool oldestDone();
    // The oldest page not yet taken, compressed, once done; empty when it could not be.
    QByteArray take();

private:
    void run();

    Deflater m_deflater;
    std::size_t m_inFlight = 0; // of the writer's thread alone
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_queued;
    std::deque<QByteArray> m_compressed;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once the members it reads are made
};

} // namespace reportengine::pdf

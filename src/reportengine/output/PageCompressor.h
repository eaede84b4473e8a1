#pragma once

#include "Deflater.h"

#include <QByteArray>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace reportengine::pdf {

// Compresses one page's stream on a thread of its own while the next page is drawn: on a
// machine of two cores the file is written at the pace of the drawing alone.
class PageCompressor {
public:
    explicit PageCompressor(int level);
    ~PageCompressor();
    PageCompressor(const PageCompressor&) = delete;
    PageCompressor& operator=(const PageCompressor&) = delete;

    // Starts on a page; the one before must have been taken.
    void start(QByteArray page);
    // The compressed page, once done; empty when it could not be compressed.
    QByteArray take();

private:
    void run();

    Deflater m_deflater;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<QByteArray> m_page;
    std::optional<QByteArray> m_compressed;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once the members it reads are made
};

} // namespace reportengine::pdf

#pragma once

#include <QImage>
#include <climits>
#include <list>
#include <utility>

namespace reportengine {

// Images of pages already drawn, so that going back to a page shows it without drawing it
// again. The memory is bounded: past the budget of bytes or of images, the images used
// longest ago are dropped, though the last one stored always stays (the page on screen).
class PageImageCache {
public:
    explicit PageImageCache(qsizetype budgetBytes, int maxImages = INT_MAX)
        : m_budget(budgetBytes), m_maxImages(maxImages) {}

    // The image of the page (counted from 1), or null when it is not kept; a page found
    // becomes the most recently used.
    const QImage* find(int page);
    const QImage& store(int page, QImage image);
    // Drawn images are stale once the zoom or the pages change.
    void clear();

    int count() const { return int(m_images.size()); }
    qsizetype bytes() const { return m_bytes; }

private:
    qsizetype m_budget;
    int m_maxImages;
    qsizetype m_bytes = 0;
    std::list<std::pair<int, QImage>> m_images; // most recently used first
};

} // namespace reportengine

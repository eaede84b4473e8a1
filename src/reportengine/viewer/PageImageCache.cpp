/*
 * A most-recently-used list of drawn page images, bounded by a count and a byte budget; finding a
 * page moves it to the front.
 */
#include "PageImageCache.h"

#include <algorithm>

namespace reportengine {

const QImage* PageImageCache::find(int page) {
    const auto found = std::find_if(m_images.begin(), m_images.end(),
                                    [page](const auto& entry) { return entry.first == page; });
    if (found == m_images.end())
        return nullptr;
    m_images.splice(m_images.begin(), m_images, found);
    return &m_images.front().second;
}

const QImage& PageImageCache::store(int page, QImage image) {
    m_images.remove_if([page](const auto& entry) { return entry.first == page; });
    // The total restarts from the new image, which is kept even past the budget; older images are
    // kept in order up to the first that does not fit: with 4 MiB and images of 1.5 MiB, two stay.
    m_bytes = image.sizeInBytes();
    m_images.emplace_front(page, std::move(image));
    // The images that still fit, newest first; the rest go.
    auto kept = std::next(m_images.begin());
    for (int count = 1; kept != m_images.end() && count < m_maxImages &&
                        m_bytes + kept->second.sizeInBytes() <= m_budget;
         ++count, ++kept)
        m_bytes += kept->second.sizeInBytes();
    m_images.erase(kept, m_images.end());
    return m_images.front().second;
}

void PageImageCache::clear() {
    m_images.clear();
    m_bytes = 0;
}

} // namespace reportengine

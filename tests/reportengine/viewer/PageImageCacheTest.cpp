/*
 * Tests PageImageCache as a store of page images keyed by page number. It drops the page used
 * longest ago once a byte budget, or an optional image count, is exceeded. Each step stores or
 * looks up a page, then probes every page with find. Each probe is itself a use, so the probes
 * reorder recency. The pages kept, count() and bytes() are then checked.
 */
#include "reportengine/viewer/PageImageCache.h"

#include <gtest/gtest.h>
#include <vector>

namespace reportengine {
namespace {

// A page image of `kilobytes` KiB, told apart by its width.
QImage imageOf(int kilobytes) {
    // 256 pixels of 4 bytes make 1 KiB per row, so the image's height equals its size in KiB. The
    // tests read the height back to tell images apart.
    return QImage(256, kilobytes, QImage::Format_RGB32);
}

std::vector<int> keptPages(PageImageCache& cache, int upTo) {
    std::vector<int> kept;
    // Looking pages up in ascending order refreshes them in that order, so the highest page found
    // becomes the one used last.
    for (int page = 1; page <= upTo; ++page) {
        if (cache.find(page))
            kept.push_back(page);
    }
    return kept;
}

TEST(PageImageCache, KeepsThePagesUsedLastWithinItsBudget) {
    struct Step {
        const char* what;
        bool store; // store the page, or look it up
        int page;
        int kilobytes;
        std::vector<int> kept; // looked up afterwards (which refreshes them, in page order)
    };
    const std::vector<Step> steps = {
        {"first page", true, 1, 100, {1}},
        {"second page", true, 2, 100, {1, 2}},
        {"third page fills the budget", true, 3, 100, {1, 2, 3}},
        {"a fourth drops the page used longest ago", true, 4, 100, {2, 3, 4}},
        {"a page looked up is used again", false, 2, 0, {2, 3, 4}},
        {"stored again, a page replaces its old image", true, 3, 200, {3, 4}},
        {"an image past the budget alone is still kept", true, 5, 400, {5}},
    };
    // The budget is 300 KiB. Three 100 KiB pages fit, and the fourth pushes out page 1. When page
    // 3 is stored again at 200 KiB, the total becomes 2 + 3 + 4 = 400 KiB. Page 2, refreshed first
    // by the last probe, then goes, leaving 300 KiB.
    PageImageCache cache(300 * 1024);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.store) {
            const QImage& stored = cache.store(step.page, imageOf(step.kilobytes));
            EXPECT_EQ(stored.height(), step.kilobytes);
        } else {
            ASSERT_NE(cache.find(step.page), nullptr);
        }
        EXPECT_EQ(keptPages(cache, 5), step.kept);
        EXPECT_EQ(cache.count(), int(step.kept.size()));
    }
    // Only page 5's 400 KiB remains: an image larger than the budget is kept when it is alone.
    EXPECT_EQ(cache.bytes(), 400 * 1024);

    cache.clear();
    EXPECT_EQ(cache.find(5), nullptr);
    EXPECT_EQ(cache.bytes(), 0);
}

TEST(PageImageCache, KeepsNoMoreImagesThanItsCount) {
    // Four 1 KiB images never come near the 1 MiB budget. The count limit of 2 alone evicts,
    // keeping the last two stored.
    PageImageCache cache(1 << 20, 2);
    for (int page = 1; page <= 4; ++page)
        cache.store(page, imageOf(1));
    EXPECT_EQ(keptPages(cache, 4), (std::vector<int>{3, 4}));
    EXPECT_EQ(cache.bytes(), 2 * 1024);
}

TEST(PageImageCache, LooksUpTheImageStoredForThePage) {
    PageImageCache cache(1 << 20);
    cache.store(1, imageOf(10));
    cache.store(2, imageOf(20));
    ASSERT_NE(cache.find(1), nullptr);
    EXPECT_EQ(cache.find(1)->height(), 10);
    EXPECT_EQ(cache.find(2)->height(), 20);
    EXPECT_EQ(cache.find(3), nullptr);
}

} // namespace
} // namespace reportengine

/*
 * Checks ThumbnailLayout's geometry for a vertical strip of page thumbnails, each a picture with a
 * caption below it. It covers where the picture and caption of a 1-based page are placed, how tall
 * the whole strip is, which pages a scrolled window shows, and which page a point hits. A page of
 * 0 means no page, and first 0 with last -1 means an empty range.
 */
#include "reportengine/viewer/ThumbnailLayout.h"

#include <gtest/gtest.h>

namespace reportengine {
namespace {

// Pictures 100 by 141 with a caption 16 high and gaps of 12 in a strip 124 wide: a cell is
// 169 pixels, page 1's picture spans 12-152 and its caption 153-168, page 2 starts at 169.
const ThumbnailLayout strip(QSize(100, 141), 16, 12, 124);

TEST(ThumbnailLayout, PlacesThePicturesOneBelowTheOther) {
    EXPECT_EQ(strip.pictureRect(1), QRect(12, 12, 100, 141));
    EXPECT_EQ(strip.captionRect(1), QRect(0, 153, 124, 16));
    EXPECT_EQ(strip.pictureRect(3), QRect(12, 12 + 2 * 169, 100, 141));
    // Three cells and one gap under the last one: 3 * 169 + 12 = 519; with no pages the height is
    // 0 and has no gap.
    EXPECT_EQ(strip.contentHeight(3), 3 * 169 + 12);
    EXPECT_EQ(strip.contentHeight(0), 0);
}

TEST(ThumbnailLayout, PagesInSight) {
    struct Case {
        const char* what;
        int top;
        int height;
        int pageCount;
        int first;
        int last;
    };
    // Page 2's gap covers 169 to 180, so a window 174 high ends in the gap and shows only page 1,
    // while one 182 high reaches pixel 181 of page 2's picture.
    const Case cases[] = {
        {"top of the strip", 0, 400, 5000, 1, 3},
        {"the gap above the first page only", 0, 12, 5000, 0, -1},
        {"a window ending in a gap does not count the page below", 0, 169 + 5, 5000, 1, 1},
        {"one pixel of the next picture", 0, 169 + 13, 5000, 1, 2},
        {"scrolled into a caption", 160, 20, 5000, 1, 1},
        {"deep in a month of pages", 4000 * 169, 400, 5000, 4001, 4003},
        {"the end of the document", 4999 * 169, 400, 5000, 5000, 5000},
        {"no pages", 0, 400, 0, 0, -1},
        {"no window", 0, 0, 5, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ThumbnailLayout::Pages pages = strip.pagesInSight(c.top, c.height, c.pageCount);
        EXPECT_EQ(pages.first, c.first);
        EXPECT_EQ(pages.last, c.last);
    }
}

TEST(ThumbnailLayout, PageAtAPoint) {
    struct Case {
        const char* what;
        QPoint at;
        int page;
    };
    // The caption spans the strip's full width of 0 to 123, so x 5 at y 160 hits page 1, while x
    // 124 is already beside the strip.
    const Case cases[] = {
        {"on the first picture", {60, 80}, 1},
        {"on its number", {5, 160}, 1},
        {"in the gap above the second", {60, 175}, 0},
        {"on the second picture", {60, 169 + 12}, 2},
        {"on the last page", {60, 2 * 169 + 100}, 3},
        {"below the last page", {60, 3 * 169 + 50}, 0},
        {"beside the strip", {124, 80}, 0},
        {"above it", {60, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(strip.pageAt(c.at, 3), c.page);
    }
}

} // namespace
} // namespace reportengine

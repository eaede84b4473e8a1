/*
 * Lays out the strip as equal cells of gap, picture and caption, so each position follows from the
 * page number by arithmetic: page n's cell starts (n-1) cells down, its picture one gap lower.
 */
#include "ThumbnailLayout.h"

#include <algorithm>

namespace reportengine {

ThumbnailLayout::ThumbnailLayout(QSize picture, int captionHeight, int gap, int stripWidth)
    : m_picture(picture), m_captionHeight(captionHeight), m_gap(gap), m_stripWidth(stripWidth) {}

int ThumbnailLayout::contentHeight(int pageCount) const {
    // All cells plus one more gap, which leaves a gap under the last caption too.
    return pageCount > 0 ? pageCount * cellHeight() + m_gap : 0;
}

QRect ThumbnailLayout::pictureRect(int page) const {
    const int left = std::max(0, (m_stripWidth - m_picture.width()) / 2);
    return QRect(QPoint(left, cellTop(page)), m_picture);
}

QRect ThumbnailLayout::captionRect(int page) const {
    return QRect(0, cellTop(page) + m_picture.height(), m_stripWidth, m_captionHeight);
}

ThumbnailLayout::Pages ThumbnailLayout::pagesInSight(int top, int height, int pageCount) const {
    if (pageCount <= 0 || height <= 0)
        return {};
    const int first = std::max(1, top / cellHeight() + 1);
    const int bottom = top + height - 1;
    int last = bottom / cellHeight() + 1;
    // Picture 100, caption 20, gap 10 give cells of 130: top 0 and height 135 give bottom 134 and
    // last 2, but page 2 starts at 140, so last falls to 1.
    if (bottom < cellTop(last)) // only the gap above that page is in sight
        --last;
    last = std::min(pageCount, last);
    if (first > last)
        return {};
    return {first, last};
}

int ThumbnailLayout::pageAt(QPoint at, int pageCount) const {
    if (at.y() < 0 || at.x() < 0 || at.x() >= m_stripWidth)
        return 0;
    const int page = at.y() / cellHeight() + 1;
    if (page > pageCount || at.y() < cellTop(page))
        return 0;
    return page;
}

} // namespace reportengine

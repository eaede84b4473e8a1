#pragma once

#include <QRect>
#include <QSize>

namespace reportengine {

// Where the page thumbnails lie in their strip: one below the other, each picture with its
// page number under it and a gap above, all as tall as the paper makes them. Positions are
// in the strip's content, from its top; pages are counted from 1.
class ThumbnailLayout {
public:
    struct Pages {
        int first = 0; // 0 when no page is in sight
        int last = -1;
    };

    ThumbnailLayout(QSize picture, int captionHeight, int gap, int stripWidth);

    int contentHeight(int pageCount) const;
    QRect pictureRect(int page) const;
    QRect captionRect(int page) const;
    // The pages seen, whole or in part, through a window `height` high scrolled to `top`.
    Pages pagesInSight(int top, int height, int pageCount) const;
    // The page whose picture or number is at that point; 0 elsewhere (a gap, past the end).
    int pageAt(QPoint at, int pageCount) const;

private:
    int cellHeight() const { return m_gap + m_picture.height() + m_captionHeight; }
    int cellTop(int page) const { return (page - 1) * cellHeight() + m_gap; }

    QSize m_picture;
    int m_captionHeight;
    int m_gap;
    int m_stripWidth;
};

} // namespace reportengine

#pragma once

#include "PageImageCache.h"
#include "ThumbnailLayout.h"
#include "reportengine/page/PageModel.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <memory>

namespace reportengine {

class PageViewer;
class RasterDevice;

// A strip of small pictures of a viewer's pages, one below the other with the page number
// under each; the viewer's page is marked and kept in sight, and a click on a picture shows
// that page in the viewer. It follows the viewer's document as pages are added while the
// report is still being generated. Only the pictures in sight are drawn, when first seen,
// and the last ones drawn are kept within a bounded memory, so a report of thousands of
// pages costs no more than a few.
class PageThumbnails : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int PictureWidth = 90; // pixels, whatever the paper
    static constexpr int Gap = 10;          // pixels between two thumbnails and at the sides
    static constexpr int MarkWidth = 3;     // pixels of the frame around the viewer's page
    static constexpr qsizetype PictureBytes = 4 << 20;
    // Texts shaped for the pictures and kept: the pages' captions are shaped once a few
    // dozen pages, yet scrolling through a month of shipments holds little memory.
    static constexpr int ShapedLinesPerFont = 5000;

    explicit PageThumbnails(PageViewer* viewer, QWidget* parent = nullptr);
    ~PageThumbnails() override;

    int pageCount() const;
    // The viewer's page, marked in the strip; 0 while there is none.
    int markedPage() const { return m_marked; }
    // Where the page's picture is on screen (in the viewport), scrolled as it is now.
    QRect pictureRect(int page) const;
    // Pictures drawn since the strip was made: each page is drawn once while it stays kept.
    int picturesDrawn() const { return m_drawn; }
    const PageImageCache& pictures() const { return m_pictures; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void useViewerDocument();
    void pageCountChanged();
    void markPage(int page);
    void relayout();
    ThumbnailLayout layout() const;
    const QImage& picture(int page);
    void paintThumbnail(QPainter& painter, int page);

    QPointer<PageViewer> m_viewer;
    std::shared_ptr<const Document> m_document;
    std::unique_ptr<RasterDevice> m_raster;
    QSize m_pictureSize; // the paper's shape, PictureWidth wide
    PageImageCache m_pictures{PictureBytes};
    int m_marked = 0;
    int m_laidOut = 0; // pages the strip was last laid out for
    int m_drawn = 0;
};

} // namespace reportengine

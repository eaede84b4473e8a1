#pragma once

#include "PageImageCache.h"
#include "ZoomFit.h"
#include "reportengine/page/PageModel.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace reportengine {

class RasterDevice;

// Shows a report's pages one at a time, on a grey desk with space around the page, with
// paging, zoom and scrolling. Pages can be shown while pagination is still running: the
// first page appears as soon as it exists and the page count follows. The pages are kept
// as the document holds them, so paging never generates the report again; the last pages
// drawn at the current zoom are kept as images, within a bounded memory.
class PageViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int SpaceAround = 30; // pixels around the page
    static constexpr int ScrollStep = 16;  // pixels per scroll-bar increment
    // The page on screen and the few before it: two at the page width of a large screen.
    static constexpr int PageImages = 4;
    static constexpr qsizetype PageImageBytes = 48 << 20;

    explicit PageViewer(QWidget* parent = nullptr);
    ~PageViewer() override;

    // Shows a document from its first page. A document still being paginated grows in place
    // (on this thread): tell the viewer with pagesAdded() and, at the end,
    // generationFinished(), giving the final document when it is another object (see
    // PreviewGeneration). The reader stays on the page they are reading.
    void showDocument(std::shared_ptr<const Document> document, bool complete = true);
    void pagesAdded();
    void generationFinished(std::shared_ptr<const Document> final = nullptr);
    const Document* document() const { return m_document.get(); }
    // The document shown, for another view of its pages (thumbnails) that must outlive a
    // change of document.
    std::shared_ptr<const Document> sharedDocument() const { return m_document; }
    bool isGenerating() const { return m_generating; }

    int pageCount() const;
    // The page on screen, counted from 1; 0 while there is none.
    int absolutePageNumber() const { return m_page; }
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    // Pages outside the document go to its first or last page.
    void gotoPage(int page);

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    void setZoomSetting(ZoomSetting setting);
    // The zoom in use, as a percentage of the printed size (also when fitted to the window).
    int zoomPercentage() const;
    void setZoomPercentage(int percentage);

    // Scrolling as the preview window sees it: the full extent of the page with its space
    // around, the visible part, and the position of the visible part's top-left corner.
    int verticalRange() const { return contentSize().height(); }
    int horizontalRange() const { return contentSize().width(); }
    int clientHeight() const { return viewport()->height(); }

    QString statusText() const { return m_status; }

    // Boxes marked over the page on screen, such as the places a search found on it, the one
    // at `current` set apart (-1: none); the owner sets them again when the page changes.
    void setMarks(std::vector<reportengine::Box> marks, int current);
    const std::vector<reportengine::Box>& marks() const { return m_marks; }
    int currentMark() const { return m_currentMark; }
    // Where a box of the page on screen stands in the viewport, scrolled as it is now.
    QRect boxOnScreen(const reportengine::Box& box) const;
    // Scrolls the page on screen just enough to bring the box into sight.
    void scrollToBox(const reportengine::Box& box);

    // Pages drawn since the viewer was made, and the images of them kept: a page shown again
    // at the same zoom is not drawn again while it is kept.
    int pagesDrawn() const { return m_drawn; }
    const PageImageCache& pageImages() const { return m_images; }

    // Generating the report again is the report's business; the owner supplies it.
    void setRegenerateHandler(std::function<void()> handler) { m_regenerate = std::move(handler); }
    void regenerate();
    // Whether there is something to print: a whole document with at least a page.
    bool canPrint() const { return m_document && !m_generating && pageCount() > 0; }

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);
    // Another document is shown, or the last pass of the generation drew its pages anew:
    // pictures made of the pages before are stale.
    void documentChanged();
    // Pages were added to the end of a document still being generated.
    void pageCountChanged(int pageCount);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPage(int page);
    void useDocument(std::shared_ptr<const Document> document);
    void relayout();
    void updateStatus();
    int fittedDotsPerInch() const;
    QSize contentSize() const;
    QPoint pageOrigin() const;
    const QImage& pageImage();
    void paintMarks(QPainter& painter) const;

    std::shared_ptr<const Document> m_document;
    std::unique_ptr<RasterDevice> m_raster;
    bool m_generating = false;
    int m_page = 0;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercentage = 100;
    PageImageCache m_images{PageImageBytes, PageImages}; // pages drawn at the current zoom
    int m_drawn = 0;
    QString m_status;
    std::function<void()> m_regenerate;
    std::vector<reportengine::Box> m_marks;
    int m_currentMark = -1;
};

} // namespace reportengine

/*
 * Draws the viewer's pages as a vertical strip of small pictures, each drawn from the shared
 * document only when it first comes into sight and then kept in a bounded image cache. The
 * viewer's signals drive it: a new document rebuilds the picture size and the raster device, more
 * pages widen the scroll range, and a page change moves the mark and scrolls it into sight.
 * Geometry comes from a ThumbnailLayout rebuilt on each use from the picture size, the caption
 * height and the viewport's width.
 */
#include "PageThumbnails.h"

#include "PageViewer.h"
#include "reportengine/render/RasterDevice.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>

namespace reportengine {

namespace {

constexpr qreal MicrometresPerInch = 25400;
// Drawn at twice the size and scaled down: the lines of text then show as the grey lines
// the reader recognises the page by, not as broken dots.
constexpr int Oversampling = 2;

} // namespace

PageThumbnails::PageThumbnails(PageViewer* viewer, QWidget* parent)
    : QAbstractScrollArea(parent), m_viewer(viewer) {
    setFrameShape(QFrame::NoFrame);
    // Clicked with the mouse only: the focus stays in the field being edited.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // Exactly wide enough for a picture, a gap on either side and a vertical scroll bar.
    setFixedWidth(PictureWidth + 2 * Gap + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    connect(viewer, &PageViewer::documentChanged, this, &PageThumbnails::useViewerDocument);
    connect(viewer, &PageViewer::pageCountChanged, this, &PageThumbnails::pageCountChanged);
    connect(viewer, &PageViewer::pageChanged, this, &PageThumbnails::markPage);
    useViewerDocument();
}

PageThumbnails::~PageThumbnails() = default;

int PageThumbnails::pageCount() const {
    return m_document ? m_document->pageCount() : 0;
}

void PageThumbnails::useViewerDocument() {
    m_pictures.clear();
    // m_viewer is a guarded pointer and may be null here; the pictures and the device that drew
    // them belong to the previous document and are dropped.
    m_document = m_viewer ? m_viewer->sharedDocument() : nullptr;
    m_raster.reset();
    const Document a4;
    const Document& paper = m_document ? *m_document : a4;
    m_pictureSize =
        QSize(PictureWidth,
              qMax(1, qRound(qreal(PictureWidth) * paper.pageHeight / qMax(1, paper.pageWidth))));
    if (m_document) {
        const qreal paperInches = m_document->pageWidth / MicrometresPerInch;
        // Twice the picture width across the paper: 210000 µm is 8.27 inches, so 180 / 8.27 gives
        // 22 dpi and a 182-pixel page scaled down to 90; the 0.01 floor keeps a zero width from
        // dividing by zero.
        const int dpi = qCeil(Oversampling * PictureWidth / qMax(paperInches, 0.01));
        m_raster = std::make_unique<RasterDevice>(*m_document, dpi, ShapedLinesPerFont);
    }
    relayout();
    markPage(m_viewer ? m_viewer->absolutePageNumber() : 0);
    viewport()->update();
}

void PageThumbnails::pageCountChanged() {
    const int before = m_laidOut;
    relayout();
    // Thousands of pages arrive while the reader looks at the first: the strip is drawn
    // again only when a new one comes into sight.
    const int top = verticalScrollBar()->value();
    if (layout().pagesInSight(top, viewport()->height(), pageCount()).last > before)
        viewport()->update();
}

void PageThumbnails::markPage(int page) {
    m_marked = page;
    if (page > 0) {
        // The marked thumbnail comes into sight with as little scrolling as it takes.
        const ThumbnailLayout strip = layout();
        // The gap above the picture and below the caption scrolls into sight too.
        const int top = strip.pictureRect(page).top() - Gap;
        const int bottom = strip.captionRect(page).bottom() + Gap;
        QScrollBar* vertical = verticalScrollBar();
        if (top < vertical->value())
            vertical->setValue(top);
        else if (bottom >= vertical->value() + viewport()->height())
            vertical->setValue(bottom - viewport()->height() + 1);
    }
    viewport()->update();
}

ThumbnailLayout PageThumbnails::layout() const {
    return ThumbnailLayout(m_pictureSize, fontMetrics().height() + 4, Gap, viewport()->width());
}

void PageThumbnails::relayout() {
    // Recorded so pageCountChanged can tell whether the added pages reach into sight.
    m_laidOut = pageCount();
    const int content = layout().contentHeight(m_laidOut);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, qMax(0, content - viewport()->height()));
    vertical->setPageStep(viewport()->height());
    vertical->setSingleStep(m_pictureSize.height() / 4);
}

QRect PageThumbnails::pictureRect(int page) const {
    return layout().pictureRect(page).translated(0, -verticalScrollBar()->value());
}

const QImage& PageThumbnails::picture(int page) {
    if (const QImage* kept = m_pictures.find(page))
        return *kept;
    // Pages count from 1 here and from 0 in the document; m_raster exists whenever pageCount() is
    // above 0, the only time pictures are asked for.
    const QImage drawn = m_raster->draw(m_document->page(page - 1));
    ++m_drawn;
    return m_pictures.store(
        page, drawn.scaled(m_pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32));
}

void PageThumbnails::paintEvent(QPaintEvent* event) {
    const int top = verticalScrollBar()->value();
    const QRect dirty = event->rect();
    // Only pages crossing the dirty rectangle are drawn, found in strip coordinates by adding the
    // scroll position.
    const ThumbnailLayout::Pages inSight =
        layout().pagesInSight(top + dirty.top(), dirty.height(), pageCount());
    QPainter painter(viewport());
    painter.translate(0, -top);
    for (int page = inSight.first; page <= inSight.last; ++page)
        paintThumbnail(painter, page);
}

void PageThumbnails::paintThumbnail(QPainter& painter, int page) {
    const ThumbnailLayout strip = layout();
    const QRect frame = strip.pictureRect(page);
    const QRect caption = strip.captionRect(page);
    const bool marked = page == m_marked;
    if (marked) {
        // The viewer's page gets a filled highlight MarkWidth wide around the picture; the others
        // get a one-pixel outline just outside it.
        painter.fillRect(frame.adjusted(-MarkWidth, -MarkWidth, MarkWidth, MarkWidth),
                         palette().color(QPalette::Highlight));
    } else {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(frame.adjusted(-1, -1, 0, 0));
    }
    painter.drawImage(frame.topLeft(), picture(page));

    const QString number = QString::number(page);
    // A box 4 pixels wider on each side, centred in the caption, so the highlight shows around the
    // number.
    QRect numberBox = painter.fontMetrics().boundingRect(number).adjusted(-4, 0, 4, 0);
    numberBox.moveCenter(caption.center());
    if (marked) {
        painter.fillRect(numberBox, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.drawText(numberBox, Qt::AlignCenter, number);
}

void PageThumbnails::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void PageThumbnails::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_viewer)
        return;
    // Viewport coordinates plus the scroll position give strip coordinates; pageAt gives 0 away
    // from any picture, and then nothing happens.
    const QPoint inStrip = event->position().toPoint() + QPoint(0, verticalScrollBar()->value());
    if (const int page = layout().pageAt(inStrip, pageCount()))
        m_viewer->gotoPage(page);
}

} // namespace reportengine

/*
 * Shows one page of a shared document at a time, drawn at a resolution set by the zoom setting and
 * the window's size, and keeps drawn pages in a bounded image cache. The document may grow while
 * it is generated: pagesAdded shows the first page once there is one, and generationFinished may
 * swap in the final document and redraw. Page, document and page-count changes are emitted for
 * followers such as the thumbnail strip, and highlighted boxes are mapped to the screen through
 * the same resolution and origin the page is drawn with.
 */
#include "PageViewer.h"

#include "ViewerStatus.h"
#include "reportengine/output/PrintDialog.h"
#include "reportengine/render/RasterDevice.h"

#include <QPainter>
#include <QPalette>
#include <QScrollBar>

namespace reportengine {

namespace {

constexpr qreal MicrometresPerInch = 25400;

} // namespace

PageViewer::PageViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    updateStatus();
}

PageViewer::~PageViewer() = default;

void PageViewer::showDocument(std::shared_ptr<const Document> document, bool complete) {
    // Reset first, so the setPage(1) below is not skipped as the page already shown and
    // pageChanged is emitted for the new document.
    m_page = 0;
    useDocument(std::move(document));
    m_generating = m_document && !complete;
    if (pageCount() > 0)
        setPage(1);
    updateStatus();
}

void PageViewer::useDocument(std::shared_ptr<const Document> document) {
    // The previous device's resolution carries over; with none yet, the screen's is used until
    // relayout fits it.
    const int dpi = m_raster ? m_raster->dotsPerInch() : logicalDpiX();
    m_document = std::move(document);
    // Marks are boxes on a page of the old document and go with it.
    m_marks.clear();
    m_currentMark = -1;
    m_raster = m_document ? std::make_unique<RasterDevice>(*m_document, dpi) : nullptr;
    m_images.clear();
    relayout();
    emit documentChanged();
}

void PageViewer::pagesAdded() {
    emit pageCountChanged(pageCount());
    // Only the first pages to arrive move the viewer off page 0; later ones leave the reader's
    // page alone.
    if (m_page == 0 && pageCount() > 0)
        setPage(1);
    updateStatus();
}

void PageViewer::generationFinished(std::shared_ptr<const Document> final) {
    m_generating = false;
    // The last pass fills in what was only known at the end (the page count), so the page
    // on screen is drawn again.
    if (final) {
        useDocument(std::move(final));
    } else {
        m_images.clear();
        emit documentChanged();
    }
    // The page is clamped to the final count: page 7 of a report that ends with 5 pages becomes
    // page 5, and page 0 becomes 1.
    if (pageCount() == 0)
        m_page = 0;
    else
        setPage(qBound(1, m_page, pageCount()));
    viewport()->update();
    updateStatus();
}

int PageViewer::pageCount() const {
    return m_document ? m_document->pageCount() : 0;
}

void PageViewer::firstPage() {
    gotoPage(1);
}

void PageViewer::priorPage() {
    gotoPage(m_page - 1);
}

void PageViewer::nextPage() {
    gotoPage(m_page + 1);
}

void PageViewer::lastPage() {
    gotoPage(pageCount());
}

void PageViewer::gotoPage(int page) {
    // With no pages nothing changes; otherwise requests are clamped, so priorPage on page 1 stays
    // there.
    if (pageCount() > 0)
        setPage(qBound(1, page, pageCount()));
}

void PageViewer::setPage(int page) {
    // The same page emits nothing and keeps its marks, which belong to one page and go on any
    // change.
    if (page == m_page)
        return;
    m_page = page;
    m_marks.clear();
    m_currentMark = -1;
    viewport()->update();
    updateStatus();
    emit pageChanged(m_page);
}

void PageViewer::setZoomSetting(ZoomSetting setting) {
    m_zoomSetting = setting;
    relayout();
}

void PageViewer::setZoomPercentage(int percentage) {
    m_zoomPercentage = qBound(1, percentage, 1000);
    m_zoomSetting = ZoomSetting::Percentage;
    relayout();
}

int PageViewer::zoomPercentage() const {
    if (m_zoomSetting == ZoomSetting::Percentage)
        return m_zoomPercentage;
    // A fitted setting reports its zoom against the screen: 120 dpi fitted on a 96 dpi screen
    // reads 125 percent.
    return qRound(fittedDotsPerInch() * 100.0 / logicalDpiX());
}

int PageViewer::fittedDotsPerInch() const {
    const Micrometres width = m_document ? m_document->pageWidth : Document().pageWidth;
    const Micrometres height = m_document ? m_document->pageHeight : Document().pageHeight;
    ZoomRequest request;
    request.setting = m_zoomSetting;
    request.percentage = m_zoomPercentage;
    request.paperInches = QSizeF(width / MicrometresPerInch, height / MicrometresPerInch);
    // The viewport as it would be without scroll bars, so the fit does not depend on whether they
    // show now.
    request.viewport = maximumViewportSize();
    // A page fitted to the width is taller than the window: leave room for the scroll bar.
    if (m_zoomSetting == ZoomSetting::PageWidth)
        request.viewport.rwidth() -= verticalScrollBar()->sizeHint().width();
    request.screenDpi = logicalDpiX();
    request.spaceAround = SpaceAround;
    return zoomDotsPerInch(request);
}

void PageViewer::relayout() {
    const int dpi = fittedDotsPerInch();
    // Drawn images are kept unless the resolution really changed, so a resize that keeps the fit
    // does not redraw.
    if (m_raster && dpi != m_raster->dotsPerInch()) {
        m_raster->setDotsPerInch(dpi);
        m_images.clear();
    }
    const QSize content = contentSize();
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, qMax(0, content.width() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setRange(0, qMax(0, content.height() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
    verticalScrollBar()->setSingleStep(ScrollStep);
    viewport()->update();
}

QSize PageViewer::contentSize() const {
    if (!m_raster)
        return QSize();
    // The page plus SpaceAround on each side; an empty size without a document.
    return m_raster->pageSize() + QSize(2 * SpaceAround, 2 * SpaceAround);
}

void PageViewer::updateStatus() {
    const QString status = viewerStatus(m_page, pageCount(), m_generating);
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

void PageViewer::setMarks(std::vector<reportengine::Box> marks, int current) {
    m_marks = std::move(marks);
    m_currentMark = current;
    viewport()->update();
}

QRect PageViewer::boxOnScreen(const reportengine::Box& box) const {
    if (!m_raster)
        return QRect();
    // Micrometres to pixels: at 96 dpi a box 25400 µm wide is 96 pixels; toAlignedRect rounds
    // outward to whole pixels.
    const qreal scale = m_raster->dotsPerInch() / MicrometresPerInch;
    const QRectF onPage(box.left * scale, box.top * scale, box.width * scale, box.height * scale);
    return onPage.toAlignedRect().translated(pageOrigin());
}

void PageViewer::scrollToBox(const reportengine::Box& box) {
    const QRect target = boxOnScreen(box);
    // Without a device the rectangle is null, and nothing scrolls.
    if (target.isNull())
        return;
    const QRect client = viewport()->rect();
    // Some of the page stays in sight around the box, so the reader sees where it stands.
    const int margin = qMin(client.height() / 4, 3 * target.height());
    QScrollBar* vertical = verticalScrollBar();
    if (target.top() - margin < 0)
        vertical->setValue(vertical->value() + target.top() - margin);
    else if (target.bottom() + margin > client.bottom())
        vertical->setValue(vertical->value() + target.bottom() + margin - client.bottom());
    QScrollBar* horizontal = horizontalScrollBar();
    if (target.left() < 0)
        horizontal->setValue(horizontal->value() + target.left() - SpaceAround);
    else if (target.right() > client.right())
        horizontal->setValue(horizontal->value() + target.right() + SpaceAround - client.right());
}

void PageViewer::regenerate() {
    if (m_regenerate)
        m_regenerate();
}

QPoint PageViewer::pageOrigin() const {
    const int pageWidth = m_raster->pageSize().width();
    // A page narrower than the viewport is centred; a wider one starts SpaceAround from the left.
    // m_raster must exist: callers reach here only with a page shown or after checking it.
    const int centred = (viewport()->width() - pageWidth) / 2;
    return QPoint(qMax(SpaceAround, centred) - horizontalScrollBar()->value(),
                  SpaceAround - verticalScrollBar()->value());
}

const QImage& PageViewer::pageImage() {
    if (const QImage* kept = m_images.find(m_page))
        return *kept;
    ++m_drawn;
    return m_images.store(m_page, m_raster->draw(m_document->page(m_page - 1)));
}

void PageViewer::paintEvent(QPaintEvent*) {
    if (m_page == 0)
        return;
    QPainter painter(viewport());
    const QImage& image = pageImage();
    const QPoint origin = pageOrigin();
    painter.setPen(palette().color(QPalette::Shadow));
    // Grown one pixel up and left, so the outline lies just outside the image.
    painter.drawRect(QRect(origin, image.size()).adjusted(-1, -1, 0, 0));
    painter.drawImage(origin, image);
    paintMarks(painter);
}

// Marked as with a highlighter: the text stays legible under the colour.
void PageViewer::paintMarks(QPainter& painter) const {
    painter.setPen(Qt::NoPen);
    // Multiply leaves white paper in the marker's colour and black text black.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    for (std::size_t index = 0; index < m_marks.size(); ++index) {
        const bool current = int(index) == m_currentMark;
        // The current mark is orange, the rest yellow; -1 matches none.
        painter.setBrush(current ? QColor(255, 150, 50) : QColor(255, 240, 80));
        painter.drawRect(boxOnScreen(m_marks[index]));
    }
}

void PageViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The fitted resolution depends on the viewport's size, so it is worked out again.
    relayout();
}

} // namespace reportengine

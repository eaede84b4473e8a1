/*
 * Draws pages of the document as white-backed images at a resolution that can change between
 * draws; the paper's size in micrometres sets the image's pixels, and drawing goes to one page
 * painter kept across pages.
 */
#include "RasterDevice.h"

#include <QPainter>
#include <QtMath>

namespace reportengine {

namespace {

constexpr double InchesPerMetre = 1 / 0.0254;
constexpr double MicrometresPerInch = 25400;

} // namespace

RasterDevice::RasterDevice(const Document& document, int dotsPerInch, int shapedLinesPerFont)
    : m_document(document), m_painter(document, shapedLinesPerFont),
      m_dotsPerInch(qMax(1, dotsPerInch)) {}

void RasterDevice::setDotsPerInch(int dotsPerInch) {
    m_dotsPerInch = qMax(1, dotsPerInch);
}

QSize RasterDevice::pageSize() const {
    // Rounded up, so a part pixel at the edge is kept: 210000 µm at 96 dpi is 793.7, so the image
    // is 794 pixels wide.
    return QSize(qCeil(m_document.pageWidth * m_dotsPerInch / MicrometresPerInch),
                 qCeil(m_document.pageHeight * m_dotsPerInch / MicrometresPerInch));
}

QImage RasterDevice::draw(const Page& page) {
    QImage image(pageSize(), QImage::Format_ARGB32_Premultiplied);
    // The image's resolution is what font point sizes are converted with.
    const int dotsPerMetre = qRound(m_dotsPerInch * InchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_painter.paint(painter, page);
    return image;
}

} // namespace reportengine

#include "PageComparison.h"

#include "PopplerTools.h"
#include "reportengine/render/PagePainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>

namespace reportengine::testing {

namespace {

// Grey levels of rounding between two drawings of the same edge.
constexpr int RangeSlack = 2;
// How far the mean of a pixel's 3 × 3 neighbourhood may move when an edge drawn a fraction of
// a pixel apart gives its ink to the next pixel: a stroke or glyph missing or a pixel away
// moves it by about a third of the contrast, 85 levels for black on white.
constexpr int MeanSlack = 16;

int level(const QImage& image, int x, int y, int channel) {
    const int nx = std::clamp(x, 0, image.width() - 1);
    const int ny = std::clamp(y, 0, image.height() - 1);
    return (image.pixel(nx, ny) >> (8 * channel)) & 0xff;
}

// Whether `value` lies within the channel's values around (x, y) in `other`, give or take.
bool withinNeighbours(const QImage& other, int x, int y, int channel, int value) {
    int lowest = 255;
    int highest = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            lowest = std::min(lowest, level(other, x + dx, y + dy, channel));
            highest = std::max(highest, level(other, x + dx, y + dy, channel));
        }
    }
    return value >= lowest - RangeSlack && value <= highest + RangeSlack;
}

int neighbourhoodSum(const QImage& image, int x, int y, int channel) {
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            sum += level(image, x + dx, y + dy, channel);
    }
    return sum;
}

bool explained(const QImage& a, const QImage& b, int x, int y) {
    for (int channel = 0; channel < 3; ++channel) {
        const bool withinRange = withinNeighbours(b, x, y, channel, level(a, x, y, channel)) &&
                                 withinNeighbours(a, x, y, channel, level(b, x, y, channel));
        const bool sameInk = std::abs(neighbourhoodSum(a, x, y, channel) -
                                      neighbourhoodSum(b, x, y, channel)) <= 9 * MeanSlack;
        if (!withinRange && !sameInk)
            return false;
    }
    return true;
}

} // namespace

void writeQtPdf(const Document& document, const QString& pdf) {
    QPdfWriter writer(pdf);
    writer.setResolution(1200);
    writer.setTitle(document.name);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(document.pageWidth / 1000.0, document.pageHeight / 1000.0),
                              QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    PagePainter pages(document);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        pages.paint(painter, document.page(index));
    }
}

QImage renderedPdfPage(const QString& pdf, int page, int dotsPerInch) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

qint64 pixelsBeyondAntiAliasing(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height()) + 1;
    qint64 beyond = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && !explained(a, b, x, y))
                ++beyond;
        }
    }
    return beyond;
}

} // namespace reportengine::testing

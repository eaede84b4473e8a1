#include "PageComparison.h"

#include "PopplerTools.h"

#include <QTemporaryDir>
#include <algorithm>

namespace reportengine::testing {

namespace {

// Whether `value` lies within the channel's values around (x, y) in `other`, give or take.
bool withinNeighbours(const QImage& other, int x, int y, int channel, int value, int slack) {
    int lowest = 255;
    int highest = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = std::clamp(x + dx, 0, other.width() - 1);
            const int ny = std::clamp(y + dy, 0, other.height() - 1);
            const int level = (other.pixel(nx, ny) >> (8 * channel)) & 0xff;
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
    }
    return value >= lowest - slack && value <= highest + slack;
}

bool explained(const QImage& a, const QImage& b, int x, int y, int slack) {
    for (int channel = 0; channel < 3; ++channel) {
        const int inA = (a.pixel(x, y) >> (8 * channel)) & 0xff;
        const int inB = (b.pixel(x, y) >> (8 * channel)) & 0xff;
        if (!withinNeighbours(b, x, y, channel, inA, slack) ||
            !withinNeighbours(a, x, y, channel, inB, slack))
            return false;
    }
    return true;
}

} // namespace

QImage renderedPdfPage(const QString& pdf, int page, int dotsPerInch) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

qint64 pixelsBeyondAntiAliasing(const QImage& a, const QImage& b, int slack) {
    if (a.size() != b.size() || a.isNull())
        return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height()) + 1;
    qint64 beyond = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && !explained(a, b, x, y, slack))
                ++beyond;
        }
    }
    return beyond;
}

} // namespace reportengine::testing

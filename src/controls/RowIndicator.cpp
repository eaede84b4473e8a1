#include "RowIndicator.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPolygon>

namespace controls {

namespace {

constexpr int indicatorWidth = 12;

} // namespace

RowIndicator::RowIndicator(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setFixedWidth(indicatorWidth);
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
}

void RowIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
        return;
    // A right-pointing triangle about a third of the row high, as classic database grids draw it.
    const int halfHeight = qBound(2, rect.height() / 6, 5);
    const int left = rect.center().x() - halfHeight / 2;
    const int middle = rect.center().y();
    const QPolygon triangle({QPoint(left, middle - halfHeight), QPoint(left, middle + halfHeight),
                             QPoint(left + halfHeight + 1, middle)});
    painter->save();
    // The header's own painting leaves the painter clipped to what it drew.
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(triangle);
    painter->restore();
}

} // namespace controls

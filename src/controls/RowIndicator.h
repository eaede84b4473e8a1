#pragma once

#include <QHeaderView>

namespace controls {

// The narrow strip left of a data grid's rows that marks the current row with a small
// triangle, like a classic database grid; rows carry no numbers.
class RowIndicator : public QHeaderView {
    Q_OBJECT

public:
    explicit RowIndicator(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace controls

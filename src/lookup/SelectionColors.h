#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace lookup {

struct CellColors {
    QColor text;
    QColor background; // invalid: the grid's own background
};

// The row the user stands on is white on dark blue; elsewhere a row whose active flag is not
// "1" is red while the list can show inactive rows, and every other row black.
CellColors cellColors(bool currentRow, bool activeFlagShown, const QString& activeFlagText);

// Paints each cell of a grid in the colours above. The active flag is the text of the
// column `activeFlagColumn` of the cell's row; `activeFlagShown` tells whether to use it.
class SelectionColorsDelegate : public QStyledItemDelegate {
public:
    SelectionColorsDelegate(int activeFlagColumn, std::function<bool()> activeFlagShown,
                            QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_activeFlagColumn;
    std::function<bool()> m_activeFlagShown;
};

} // namespace lookup

/*
 * Colours grid rows by two rules. The view's current row takes a fixed pair of text and background
 * colours. Any other row whose active-flag column is not "1" turns red while the caller's callback
 * says inactive rows are shown. The delegate reads the flag from the model on every paint and
 * leaves the choice to cellColors.
 */
#include "SelectionColors.h"

#include <QAbstractItemView>
#include <QApplication>

namespace lookup {

CellColors cellColors(bool currentRow, bool activeFlagShown, const QString& activeFlagText) {
    if (currentRow)
        return {Qt::white, QColor(10, 36, 106)};
    if (activeFlagShown && activeFlagText != QLatin1String("1"))
        return {Qt::red, {}};
    return {Qt::black, {}};
}

SelectionColorsDelegate::SelectionColorsDelegate(int activeFlagColumn,
                                                 std::function<bool()> activeFlagShown,
                                                 QObject* parent)
    : QStyledItemDelegate(parent), m_activeFlagColumn(activeFlagColumn),
      m_activeFlagShown(std::move(activeFlagShown)) {}

void SelectionColorsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(cell.widget);
    // The current row comes from the view's current index, not from the selection. A cell painted
    // outside an item view never counts as current.
    const bool currentRow = view && view->currentIndex().row() == index.row();
    const QString activeFlag =
        index.model()->index(index.row(), m_activeFlagColumn).data().toString();
    const CellColors colors = cellColors(currentRow, m_activeFlagShown(), activeFlag);
    // The colours above replace the style's own selection highlight.
    cell.state &= ~QStyle::State_Selected;
    cell.palette.setColor(QPalette::Text, colors.text);
    // Only the current row sets a background. On other rows the brush that initStyleOption set
    // stays.
    if (colors.background.isValid())
        cell.backgroundBrush = colors.background;
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

} // namespace lookup

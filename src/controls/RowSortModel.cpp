/*
 * Sorts proxy rows by the dataset's sort role, comparing each pair of cells through sortsBefore
 * with a Brazilian Portuguese collator kept for the model's life.
 */
#include "RowSortModel.h"

#include "DataSetModel.h"
#include "SortValueOrder.h"

namespace controls {

RowSortModel::RowSortModel(QObject* parent)
    : QSortFilterProxyModel(parent), m_collator(QLocale(QLocale::Portuguese, QLocale::Brazil)) {
    setSortRole(DataSetModel::SortRole);
}

bool RowSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return sortsBefore(left.data(sortRole()), right.data(sortRole()), m_collator);
}

} // namespace controls

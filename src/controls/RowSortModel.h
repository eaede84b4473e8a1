#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace controls {

// The rows of a DataSetModel in the order of one column's sort values, as the plant's users
// expect in Brazilian Portuguese; without a sort column, in the dataset's own order.
class RowSortModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit RowSortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QCollator m_collator;
};

} // namespace controls

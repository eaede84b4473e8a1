#pragma once

#include <QHash>
#include <QTableView>

namespace dbaccess {
class DataSet;
}

namespace controls {

class DataSetModel;
class RowSortModel;

// The grid of a lookup window: the rows of a dataset, read-only, one whole row selected at a
// time, with a row indicator and bold, clickable column titles. The grid's current row and
// the dataset's current row follow each other. Enter, Return and Escape are left to the
// window; Space ticks the current row's check box when the model has a check column.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);

    dbaccess::DataSet* dataSet() const;
    // Shows another dataset (not owned), with the dataset's current row as the grid's.
    // Throws std::out_of_range when a column is bound to a field the dataset does not have.
    void setDataSet(dbaccess::DataSet* dataSet);
    DataSetModel* dataModel() const { return m_model; }

    // The dataset was opened, closed or reopened. Throws as setDataSet does.
    void reload();
    // Values changed in place.
    void refreshValues();
    // Makes the dataset's current row the grid's, after code moved the dataset's cursor.
    void syncToDataSet();

    // A title click sorts the rows in memory (ascending, then descending on the same title)
    // instead of signalling titleClicked. The dataset itself is never reordered.
    bool sortsByTitle() const { return m_sortsByTitle; }
    void setSortsByTitle(bool sorts);
    // Maps between the rows shown and the dataset's rows; -1 when there is no such row.
    int dataSetRow(int viewRow) const;
    int viewRow(int dataSetRow) const;
    int rowCount() const;

    // true: the visible columns share the grid's width, without a horizontal scroll bar;
    // false: each visible column takes the width of its content, scrolling when wider.
    void fitColumnsToWidth(bool fit);
    // A column is never made narrower than this by fitting or by its content.
    void setColumnMinimumWidth(int column, int pixels);

signals:
    void titleClicked(int column);
    void rowDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void onTitleClicked(int column);
    void sortBy(int column, Qt::SortOrder order);
    void clearSort();
    // What follows every reset of the model: the sort if its column is still there, the
    // column widths, and the dataset's current row.
    void afterReset();
    void applyColumnWidths();
    void shareWidth();
    void sizeColumnsToContent();
    int minimumWidth(int column) const { return m_minimumWidths.value(column, 0); }
    int firstVisibleColumn() const;
    // Ticks or unticks the current row's check box; false when it has none.
    bool toggleCurrentCheck();

    DataSetModel* m_model;
    RowSortModel* m_rows;
    bool m_sortsByTitle = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_fitsColumns = false;
    QHash<int, int> m_minimumWidths;
};

} // namespace controls

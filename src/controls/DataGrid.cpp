/*
 * Shows a dataset through a sort proxy over a DataSetModel, keeping the view's current row and the
 * dataset's record number in step both ways: currentChanged moves the dataset and syncToDataSet
 * moves the view. Every model reset runs afterReset, which reapplies the remembered sort, then the
 * column widths, then the dataset's row. Widths come either from sharedWidths over the visible
 * columns or from each column's content, and never fall below the minimums kept per column.
 */
#include "DataGrid.h"

#include "ColumnWidths.h"
#include "DataSetModel.h"
#include "RowIndicator.h"
#include "RowSortModel.h"

#include "dbaccess/DataSet.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

namespace controls {

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_model(new DataSetModel(this)), m_rows(new RowSortModel(this)) {
    m_rows->setSourceModel(m_model);
    setVerticalHeader(new RowIndicator(this));
    setModel(m_rows);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    // Rows as close as a database grid's: one line of text and a little air.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    QHeaderView* titles = horizontalHeader();
    QFont bold = titles->font();
    bold.setBold(true);
    titles->setFont(bold);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    // Hover highlight of the title under the mouse.
    titles->viewport()->setAttribute(Qt::WA_Hover);
    // onTitleClicked either sorts or passes the click on as titleClicked.
    connect(titles, &QHeaderView::sectionClicked, this, &DataGrid::onTitleClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &DataGrid::rowDoubleClicked);
}

dbaccess::DataSet* DataGrid::dataSet() const {
    return m_model->dataSet();
}

void DataGrid::setDataSet(dbaccess::DataSet* dataSet) {
    // The guard runs afterReset even when the model throws over a bad binding, because by then the
    // model has already reset; the exception still reaches the caller.
    const auto afterwards = qScopeGuard([this] { afterReset(); });
    m_model->setDataSet(dataSet);
}

void DataGrid::reload() {
    const auto afterwards = qScopeGuard([this] { afterReset(); });
    m_model->reload();
}

void DataGrid::refreshValues() {
    m_model->refreshValues();
}

void DataGrid::afterReset() {
    // A sort column kept from before the reset may be gone when the new data has fewer columns;
    // the sort is then dropped.
    if (m_sortColumn >= 0 && m_sortColumn < m_model->columnCount())
        sortBy(m_sortColumn, m_sortOrder);
    else
        clearSort();
    // Widths come before the row, so the scroll in syncToDataSet works over the final column
    // layout.
    applyColumnWidths();
    syncToDataSet();
}

void DataGrid::syncToDataSet() {
    const dbaccess::DataSet* data = dataSet();
    // The record number is a dataset row, which the sort may show elsewhere; it is -1 without a
    // dataset or when the record lies outside the model.
    const int row = data ? viewRow(data->recNo()) : -1;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    // Keeps the column the user was on unless it is hidden; qMax turns the -1 of a grid with every
    // column hidden into column 0.
    const int column = currentIndex().isValid() && !isColumnHidden(currentIndex().column())
                           ? currentIndex().column()
                           : firstVisibleColumn();
    const QModelIndex target = m_rows->index(row, qMax(0, column));
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    scrollTo(target);
    // Cells that had no width when the row was selected are painted selected too.
    viewport()->update();
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    dbaccess::DataSet* data = dataSet();
    // The recNo check skips a move to the record the dataset is already on, as when syncToDataSet
    // itself made this row current.
    const int row = current.isValid() ? dataSetRow(current.row()) : -1;
    if (data && row >= 0 && row != data->recNo())
        data->setRecNo(row);
}

void DataGrid::setSortsByTitle(bool sorts) {
    m_sortsByTitle = sorts;
    horizontalHeader()->setSortIndicatorShown(sorts);
    if (!sorts)
        clearSort();
}

void DataGrid::onTitleClicked(int column) {
    if (!m_sortsByTitle) {
        emit titleClicked(column);
        return;
    }
    // Ascending on a new title or after descending; a second click on an ascending title turns it
    // descending, and a third ascending again.
    const bool again = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
    sortBy(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void DataGrid::sortBy(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    m_rows->sort(column, order);
    // The title's own click handling flips the arrow first; the grid's order is the one shown.
    horizontalHeader()->setSortIndicator(column, order);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void DataGrid::clearSort() {
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    // Column -1 returns the proxy to the dataset's own row order.
    m_rows->sort(-1);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

int DataGrid::dataSetRow(int viewRow) const {
    // With no columns there is no index to map, so every row counts as none.
    if (viewRow < 0 || viewRow >= m_rows->rowCount() || m_rows->columnCount() == 0)
        return -1;
    return m_rows->mapToSource(m_rows->index(viewRow, 0)).row();
}

int DataGrid::viewRow(int dataSetRow) const {
    if (dataSetRow < 0 || dataSetRow >= m_model->rowCount() || m_model->columnCount() == 0)
        return -1;
    return m_rows->mapFromSource(m_model->index(dataSetRow, 0)).row();
}

int DataGrid::rowCount() const {
    return m_rows->rowCount();
}

void DataGrid::fitColumnsToWidth(bool fit) {
    m_fitsColumns = fit;
    applyColumnWidths();
}

void DataGrid::setColumnMinimumWidth(int column, int pixels) {
    m_minimumWidths.insert(column, pixels);
    if (column >= 0 && column < m_model->columnCount() && columnWidth(column) < pixels)
        applyColumnWidths();
}

void DataGrid::applyColumnWidths() {
    // While fitting, the last section also takes any pixels the shared widths leave.
    horizontalHeader()->setStretchLastSection(m_fitsColumns);
    setHorizontalScrollBarPolicy(m_fitsColumns ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (m_fitsColumns)
        shareWidth();
    else
        sizeColumnsToContent();
}

void DataGrid::shareWidth() {
    QVector<int> columns;
    QVector<int> minimums;
    const QHeaderView* titles = horizontalHeader();
    // Columns are taken in visual order, so the leftover of the division goes to the rightmost
    // unpinned column as the user arranged them.
    for (int visual = 0; visual < titles->count(); ++visual) {
        const int column = titles->logicalIndex(visual);
        if (isColumnHidden(column))
            continue;
        columns.append(column);
        minimums.append(minimumWidth(column));
    }
    // The viewport's width is the area inside the scroll bars.
    const QVector<int> widths = sharedWidths(minimums, viewport()->width());
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(columns[i], widths[i]);
}

void DataGrid::sizeColumnsToContent() {
    // Each column is measured by itself, so logical order is enough here.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        resizeColumnToContents(column);
        if (columnWidth(column) < minimumWidth(column))
            setColumnWidth(column, minimumWidth(column));
    }
}

int DataGrid::firstVisibleColumn() const {
    const QHeaderView* titles = horizontalHeader();
    for (int visual = 0; visual < titles->count(); ++visual)
        if (!isColumnHidden(titles->logicalIndex(visual)))
            return titles->logicalIndex(visual);
    return -1;
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    // Only fitted widths depend on the grid's width; content widths stay as they were.
    QTableView::resizeEvent(event);
    if (m_fitsColumns)
        shareWidth();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Escape:
        // The window's shortcuts and its cancel handling act on these keys.
        event->ignore();
        return;
    case Qt::Key_Space:
        // Only Space without modifiers ticks; when there is no check column the view handles Space
        // as usual.
        if (event->modifiers() == Qt::NoModifier && toggleCurrentCheck())
            return;
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    // A press on a check box goes to the box alone; its row becomes current all the same.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // The base press already makes an ordinary cell current; this acts only when the press did not
    // move the current row.
    if (pressed.isValid() && pressed.row() != currentIndex().row())
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
}

bool DataGrid::toggleCurrentCheck() {
    if (!currentIndex().isValid() || m_model->checkColumn() < 0)
        return false;
    // Setting the cell through the proxy reaches DataSetModel::setData, which returns false when
    // the cell holds no field, and Space then falls through to the view.
    const QModelIndex check = m_rows->index(currentIndex().row(), m_model->checkColumn());
    const bool ticked = check.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return m_rows->setData(check, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace controls

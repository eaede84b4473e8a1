/*
 * Presents a dataset's in-memory table as a Qt table model whose row and field counts are
 * snapshots taken at each reset, with an optional column-to-field mapping, optional titles and one
 * column shown as check boxes. Cells resolve through cellField, which checks the index against the
 * live dataset, so a row beyond what the dataset now holds reads as empty. Bindings are checked
 * against the open dataset by setColumnFields before anything changes, and by every reset after
 * it.
 */
#include "DataSetModel.h"

#include "dbaccess/CellText.h"
#include "dbaccess/DataSet.h"

#include <stdexcept>

namespace controls {

namespace {

// Numbers are right-aligned in their cells; everything else is left-aligned.
bool isNumber(dbaccess::DataType type) {
    return type == dbaccess::DataType::Integer || type == dbaccess::DataType::Float;
}

// The value that orders a cell: numbers and dates as themselves, everything else as text.
QVariant sortValue(const dbaccess::Table& table, int row, int field) {
    // Null gives an invalid variant whatever the column's type.
    if (table.isNull(row, field))
        return QVariant();
    switch (table.column(field).type) {
    case dbaccess::DataType::Integer:
    case dbaccess::DataType::Float:
    case dbaccess::DataType::Date:
    case dbaccess::DataType::DateTime:
        return table.value(row, field);
    case dbaccess::DataType::Text:
    case dbaccess::DataType::Blob:
    case dbaccess::DataType::Unknown:
        break;
    }
    // Text, blob and unknown columns sort by the text the grid shows.
    return dbaccess::cellText(table, row, field);
}

} // namespace

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::setDataSet(dbaccess::DataSet* dataSet) {
    m_dataSet = dataSet;
    resetFromDataSet();
}

void DataSetModel::setColumnFields(const QVector<int>& fields) {
    // The check comes first, so a bad list leaves the model as it was.
    checkBindings(fields);
    beginResetModel();
    m_columnFields = fields;
    endResetModel();
}

int DataSetModel::columnField(int column) const {
    if (column < 0 || column >= columnCount())
        return -1;
    // Without a mapping, the column index is the field index.
    return m_columnFields.isEmpty() ? column : m_columnFields[column];
}

void DataSetModel::setColumnTitle(int column, std::optional<QString> title) {
    if (column < 0)
        return;
    // A title may be set before its column exists: the list grows and the title waits for the
    // column.
    if (column >= m_titles.size())
        m_titles.resize(column + 1);
    m_titles[column] = std::move(title);
    if (column < columnCount())
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void DataSetModel::setCheckColumn(int column) {
    m_checkColumn = column;
    // Every cell is announced, since the check column's cells change both their text and their
    // check state.
    refreshValues();
}

void DataSetModel::reload() {
    resetFromDataSet();
}

void DataSetModel::refreshValues() {
    // An empty table announces nothing, as its corner indexes would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void DataSetModel::resetFromDataSet() {
    beginResetModel();
    // A null or closed dataset gives zero rows and fields.
    m_rowCount = isActive() ? m_dataSet->recordCount() : 0;
    m_fieldCount = isActive() ? m_dataSet->fieldCount() : 0;
    endResetModel();
    // After endResetModel, so when this throws, views already agree with the new counts; the
    // failing bindings stay in place.
    checkBindings(m_columnFields);
}

void DataSetModel::checkBindings(const QVector<int>& fields) const {
    if (!isActive())
        return;
    for (int column = 0; column < fields.size(); ++column) {
        const int field = fields[column];
        // -1 is accepted as an unbound column; example: fields 0 and 5 over a dataset of 3 fields
        // throw for column 1.
        if (field < -1 || field >= m_dataSet->fieldCount())
            throw std::out_of_range(QStringLiteral("A coluna %1 da grade está ligada ao campo de "
                                                   "índice %2, mas os dados têm %3 campos")
                                        .arg(column)
                                        .arg(field)
                                        .arg(m_dataSet->fieldCount())
                                        .toStdString());
    }
}

bool DataSetModel::isActive() const {
    return m_dataSet && m_dataSet->isActive();
}

int DataSetModel::cellField(const QModelIndex& index) const {
    if (!index.isValid() || !isActive() || index.row() >= m_dataSet->recordCount())
        return -1;
    const int field = columnField(index.column());
    // A -1 from an unbound column passes this test and comes back as -1, as does a field beyond
    // the live dataset.
    return field < m_dataSet->fieldCount() ? field : -1;
}

bool DataSetModel::isCheckCell(const QModelIndex& index) const {
    // A check cell must also be bound to a field that holds a value.
    return index.column() == m_checkColumn && cellField(index) >= 0;
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_columnFields.isEmpty() ? m_fieldCount : int(m_columnFields.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    const int field = cellField(index);
    if (field < 0)
        return QVariant();
    const dbaccess::Table& table = m_dataSet->table();
    switch (role) {
    case Qt::DisplayRole:
        if (isCheckCell(index))
            return QVariant();
        return dbaccess::cellText(table, index.row(), field);
    case Qt::CheckStateRole:
        if (!isCheckCell(index))
            return QVariant();
        // Only the exact text "1" ticks; any other text leaves the box unticked.
        return int(dbaccess::cellText(table, index.row(), field) == QLatin1String("1")
                       ? Qt::Checked
                       : Qt::Unchecked);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            (isNumber(table.column(field).type) ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter);
    case SortRole:
        return sortValue(table, index.row(), field);
    default:
        return QVariant();
    }
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !isCheckCell(index))
        return false;
    const bool ticked = value.toInt() == Qt::Checked;
    // The tick is written into the dataset's in-memory table as 0 or 1, and the whole row is then
    // announced as changed.
    m_dataSet->table().setValue(index.row(), cellField(index), qint64(ticked ? 1 : 0));
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // ItemIsEditable is never set, so the check toggle is the only edit a view can make.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (isCheckCell(index))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows carry no numbers: the grid's row indicator only marks the current one.
    if (orientation == Qt::Vertical || section < 0 || section >= columnCount())
        return QVariant();
    // A title click sorts ascending first.
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    if (role != Qt::DisplayRole)
        return QVariant();
    // An explicit title, even an empty one, takes the place of the field name.
    if (section < m_titles.size() && m_titles[section])
        return *m_titles[section];
    const int field = columnField(section);
    // An unbound column, or a closed dataset, gets an empty title.
    if (field < 0 || !isActive() || field >= m_dataSet->fieldCount())
        return QString();
    return m_dataSet->table().column(field).name;
}

} // namespace controls

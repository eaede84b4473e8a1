#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>
#include <optional>

namespace dbaccess {
class DataSet;
}

namespace controls {

// The rows of a dataset held in memory, as a table for a grid. The dataset is not owned; a
// null or closed dataset shows no rows. Every cell is read-only except those of the check
// column, whose ticks are local edits of the dataset row and never reach the database.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        // The cell's own value for sorting in memory: a number, a date-time or text; an invalid
        // variant for null.
        SortRole = Qt::UserRole + 1,
    };

    explicit DataSetModel(QObject* parent = nullptr);

    dbaccess::DataSet* dataSet() const { return m_dataSet; }
    // Resets the model over another dataset. Throws std::out_of_range, after the reset, when a
    // column is bound to a field the dataset does not have.
    void setDataSet(dbaccess::DataSet* dataSet);

    // Column i shows field fields[i] (-1: an empty column bound to nothing). An empty list
    // returns to one column per field, in field order. Throws std::out_of_range, changing
    // nothing, when the open dataset has no such field.
    void setColumnFields(const QVector<int>& fields);
    // The field a column shows, or -1.
    int columnField(int column) const;
    // An explicit title, possibly empty, in place of the field name; nullopt returns to it.
    void setColumnTitle(int column, std::optional<QString> title);

    // The column whose cells are check boxes, ticked when the text is "1"; -1 for none.
    int checkColumn() const { return m_checkColumn; }
    void setCheckColumn(int column);

    // The dataset was opened, closed or reopened: rows and fields may all differ. Throws
    // std::out_of_range, after the reset, when a column is bound to a field that is gone.
    void reload();
    // Values changed in place, rows and fields did not.
    void refreshValues();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // Resets the view of the dataset, then checks the bindings against it.
    void resetFromDataSet();
    void checkBindings(const QVector<int>& fields) const;
    bool isActive() const;
    // The field behind a cell that holds a value, or -1.
    int cellField(const QModelIndex& index) const;
    bool isCheckCell(const QModelIndex& index) const;

    dbaccess::DataSet* m_dataSet = nullptr;
    QVector<int> m_columnFields;
    QVector<std::optional<QString>> m_titles;
    int m_checkColumn = -1;
    // Counts taken at the last reset, so the model stays consistent with what views were told
    // until the next reload.
    int m_rowCount = 0;
    int m_fieldCount = 0;
};

} // namespace controls

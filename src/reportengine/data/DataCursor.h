#pragma once

#include "dbaccess/DataSet.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace reportengine {

// Walks a data set forward for the paginator. It keeps the data set's own current row in
// step with the row being printed, so before-print events that read the data set see the
// same record as the band, and it can look one row ahead (does the next record start a
// new group?) and read the row before (a group footer totals the group that just ended).
class DataCursor {
public:
    explicit DataCursor(dbaccess::DataSet& dataSet) : m_dataSet(dataSet) {}

    dbaccess::DataSet& dataSet() { return m_dataSet; }
    int rowCount() const { return m_dataSet.recordCount(); }

    void first();
    void next();
    bool atEnd() const { return m_row >= rowCount(); }
    bool hasNext() const { return m_row + 1 < rowCount(); }
    int row() const { return m_row; }
    int previousRow() const { return m_row - 1; }
    // Places the data set on a row already visited or about to be (for footers and
    // pages that restart on an earlier record).
    void showRow(int row);

    QVariant value(const QString& field) const { return valueAt(m_row, field); }
    QVariant lookAhead(const QString& field) const { return valueAt(m_row + 1, field); }
    QVariant previous(const QString& field) const { return valueAt(m_row - 1, field); }
    QVariant valueAt(int row, const QString& field) const;

    // The field of the current row; throws dbaccess::DbError for an unknown name.
    dbaccess::Field field(const QString& name) const;

private:
    int column(const QString& field) const;

    // Columns by the storage of the field name, a report's hot path: each entry keeps
    // its name's storage alive, so an address is never taken over by another name.
    struct NamedColumn {
        QString name;
        int column;
    };

    dbaccess::DataSet& m_dataSet;
    int m_row = 0;
    mutable QHash<const QChar*, NamedColumn> m_columns;
};

} // namespace reportengine

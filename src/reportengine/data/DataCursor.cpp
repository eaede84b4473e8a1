/*
 * Moves through a data set by row index and keeps the data set's record number on the cursor row
 * while that row is in range. Field-name-to-column lookups are cached.
 */
#include "DataCursor.h"

namespace reportengine {

void DataCursor::first() {
    m_row = 0;
    if (!atEnd())
        m_dataSet.setRecNo(m_row);
}

void DataCursor::next() {
    ++m_row;
    if (!atEnd())
        m_dataSet.setRecNo(m_row);
}

void DataCursor::showRow(int row) {
    if (row >= 0 && row < rowCount())
        m_dataSet.setRecNo(row);
}

QVariant DataCursor::valueAt(int row, const QString& field) const {
    if (row < 0 || row >= rowCount())
        return {};
    return m_dataSet.table().value(row, column(field));
}

dbaccess::Field DataCursor::field(const QString& name) const {
    return dbaccess::Field(&m_dataSet, column(name));
}

int DataCursor::column(const QString& field) const {
    // A hit counts only when the cached name has the same length. Otherwise the column is looked
    // up by name and cached under this string's storage.
    auto found = m_columns.constFind(field.constData());
    if (found != m_columns.constEnd() && found->name.size() == field.size())
        return found->column;
    const int index = m_dataSet.fieldByName(field).index();
    m_columns.insert(field.constData(), {field, index});
    return index;
}

} // namespace reportengine

/*
 * Field reads and writes one column of its DataSet's table at the row recNo reports, so a handle
 * follows the cursor and is not tied to a row. Calls about the column go straight to the table's
 * ColumnInfo. Value reads give null or zero when the cursor has no row (-1). The handle holds a
 * raw DataSet pointer, so it is usable only while that dataset lives.
 */
#include "Field.h"

#include "CellText.h"
#include "DataSet.h"

#include <cmath>

namespace dbaccess {

QString Field::fieldName() const {
    return m_dataSet->table().column(m_index).name;
}

DataType Field::dataType() const {
    return m_dataSet->table().column(m_index).type;
}

int Field::size() const {
    return m_dataSet->table().column(m_index).size;
}

ProviderFlags Field::providerFlags() const {
    return m_dataSet->table().column(m_index).providerFlags;
}

void Field::setProviderFlags(ProviderFlags flags) {
    m_dataSet->table().setColumnProviderFlags(m_index, flags);
}

bool Field::required() const {
    return m_dataSet->table().column(m_index).required;
}

void Field::setRequired(bool required) {
    m_dataSet->table().setColumnRequired(m_index, required);
}

bool Field::isNull() const {
    const int row = m_dataSet->recNo();
    // Row -1, on an empty or closed dataset, counts as null, so the table is never indexed at -1.
    return row < 0 || m_dataSet->table().isNull(row, m_index);
}

QVariant Field::value() const {
    const int row = m_dataSet->recNo();
    // No current row gives an invalid QVariant, the same as a null cell.
    return row < 0 ? QVariant() : m_dataSet->table().value(row, m_index);
}

QString Field::asString() const {
    return cellText(m_dataSet->table(), m_dataSet->recNo(), m_index);
}

double Field::asFloat() const {
    return isNull() ? 0 : value().toDouble();
}

qint64 Field::asInteger() const {
    if (isNull())
        return 0;
    const QVariant v = value();
    // Float values are rounded half away from zero by llround: 2.5 gives 3 and -2.5 gives -3.
    // Other types go through QVariant::toLongLong.
    return dataType() == DataType::Float ? qint64(std::llround(v.toDouble())) : v.toLongLong();
}

QDateTime Field::asDateTime() const {
    return isNull() ? QDateTime() : value().toDateTime();
}

void Field::setValue(const QVariant& value) {
    const int row = m_dataSet->recNo();
    // Without a current row the write is dropped without an error.
    if (row >= 0)
        m_dataSet->table().setValue(row, m_index, value);
}

} // namespace dbaccess

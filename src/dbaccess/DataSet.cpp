/*
 * Moves a row cursor over a Table held whole in memory and hands out Field handles that read the
 * current row through it. close and activate replace the whole table. first, next, prior, last and
 * setRecNo keep m_row, m_bof and m_eof in step with each other, and Field reads m_row through
 * recNo.
 */
#include "DataSet.h"

#include "DbError.h"

namespace dbaccess {

void DataSet::close() {
    m_table = Table();
    m_active = false;
    m_row = -1;
    // Both flags set and row -1, the same state first() gives an empty table.
    m_eof = m_bof = true;
}

void DataSet::activate(Table table) {
    m_table = std::move(table);
    m_active = true;
    first();
}

void DataSet::first() {
    // On an empty table the row is -1 and eof is already true, so a loop run while eof() is false
    // does not run at all.
    m_row = m_table.rowCount() > 0 ? 0 : -1;
    m_bof = true;
    m_eof = m_table.rowCount() == 0;
}

void DataSet::next() {
    // At the last row, next keeps the row and only sets eof: with 3 rows at row 2, the row stays
    // 2.
    if (m_row + 1 < m_table.rowCount()) {
        ++m_row;
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void DataSet::prior() {
    if (m_row > 0) {
        --m_row;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void DataSet::last() {
    // On an empty table this gives -1, the same row first() picks.
    m_row = m_table.rowCount() - 1;
    m_eof = true;
    m_bof = m_table.rowCount() == 0;
}

void DataSet::setRecNo(int row) {
    if (m_table.rowCount() == 0)
        return;
    // Out-of-range rows are clamped and not refused: on 3 rows, 7 gives 2 and -5 gives 0. Both
    // flags are cleared even when clamped.
    m_row = qBound(0, row, m_table.rowCount() - 1);
    m_bof = m_eof = false;
}

QStringList DataSet::fieldNames() const {
    QStringList names;
    for (const ColumnInfo& column : m_table.columns())
        names.append(column.name);
    return names;
}

Field DataSet::field(int index) {
    if (index < 0 || index >= m_table.columnCount())
        throw DbError(QStringLiteral("Campo de índice %1 não existe").arg(index));
    return Field(this, index);
}

std::optional<Field> DataSet::findField(const QString& name) {
    const int index = m_table.columnIndex(name);
    if (index < 0)
        return std::nullopt;
    return Field(this, index);
}

Field DataSet::fieldByName(const QString& name) {
    if (auto found = findField(name))
        return *found;
    throw DbError(QStringLiteral("Campo '%1' não encontrado").arg(name));
}

} // namespace dbaccess

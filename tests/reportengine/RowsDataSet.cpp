/*
 * Builds a dbaccess::Table from the given columns, fills it row by row, and hands it to activate.
 */
#include "RowsDataSet.h"

namespace reportengine::testing {

RowsDataSet::RowsDataSet(QVector<dbaccess::ColumnInfo> columns, const QList<QVariantList>& rows) {
    dbaccess::Table table(std::move(columns));
    for (const QVariantList& values : rows) {
        const int row = table.appendRow();
        // Cells past the end of a shorter value list are left unset.
        for (int column = 0; column < values.size(); ++column)
            table.setValue(row, column, values[column]);
    }
    activate(std::move(table));
}

} // namespace reportengine::testing

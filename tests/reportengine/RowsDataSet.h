#pragma once

#include "dbaccess/DataSet.h"

#include <QVariantList>
#include <initializer_list>

namespace reportengine::testing {

// A data set over rows written in the test: column names with their types, then values.
class RowsDataSet : public dbaccess::DataSet {
public:
    RowsDataSet(QVector<dbaccess::ColumnInfo> columns, const QList<QVariantList>& rows);
};

} // namespace reportengine::testing

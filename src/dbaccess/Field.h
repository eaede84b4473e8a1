#pragma once

#include "DataType.h"
#include "ProviderFlags.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace dbaccess {

class DataSet;

// A handle to one column of a dataset, reading and writing the current row.
class Field {
public:
    Field(DataSet* dataSet, int index) : m_dataSet(dataSet), m_index(index) {}

    int index() const { return m_index; }
    QString fieldName() const;
    DataType dataType() const;
    int size() const;
    ProviderFlags providerFlags() const;
    void setProviderFlags(ProviderFlags flags);
    bool required() const;
    void setRequired(bool required);

    bool isNull() const;
    QVariant value() const;
    // Text of the value; empty for null. Numbers as Oracle prints them, dates as
    // "dd/mm/yyyy" (with the time when it is not midnight).
    QString asString() const;
    double asFloat() const;   // 0 for null
    qint64 asInteger() const; // 0 for null
    QDateTime asDateTime() const;

    // Local edit of the current row; never written back to the database.
    void setValue(const QVariant& value);

private:
    DataSet* m_dataSet;
    int m_index;
};

} // namespace dbaccess

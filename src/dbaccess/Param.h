#pragma once

#include "DataType.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace dbaccess {

// One named parameter of a statement. A null keeps its type (a null bound "as text").
class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }
    DataType dataType() const { return m_type; }
    void setDataType(DataType type);

    bool isNull() const { return m_value.isNull(); }
    const QVariant& value() const { return m_value; }

    void setAsFloat(double value);
    void setAsInteger(qint64 value);
    void setAsText(const QString& value);
    void setAsDate(const QDate& value);
    void setAsDateTime(const QDateTime& value);
    // Takes the type from the variant: numbers, text, dates, byte arrays; a null variant clears.
    void setValue(const QVariant& value);
    // Null value; the data type stays.
    void clear();

private:
    QString m_name;
    DataType m_type = DataType::Unknown;
    QVariant m_value;
};

} // namespace dbaccess

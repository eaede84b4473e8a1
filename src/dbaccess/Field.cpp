#include "Field.h"

#include "DataSet.h"

#include <QLocale>
#include <cmath>

namespace dbaccess {

namespace {

// Numbers as the workstation prints them: no thousands separator, the locale's decimal
// separator, no trailing zeros.
QString numberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return locale.toString(qint64(value));
    return locale.toString(value, 'g', 15);
}

QString dateTimeText(const QDateTime& value) {
    const QString date = value.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (value.time() == QTime(0, 0))
        return date;
    return date + value.time().toString(QStringLiteral(" HH:mm:ss"));
}

} // namespace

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
    return row < 0 || m_dataSet->table().isNull(row, m_index);
}

QVariant Field::value() const {
    const int row = m_dataSet->recNo();
    return row < 0 ? QVariant() : m_dataSet->table().value(row, m_index);
}

QString Field::asString() const {
    if (isNull())
        return QString();
    const QVariant v = value();
    switch (dataType()) {
    case DataType::Integer:
        return QString::number(v.toLongLong());
    case DataType::Float:
        return numberText(v.toDouble());
    case DataType::Date:
    case DataType::DateTime:
        return dateTimeText(v.toDateTime());
    case DataType::Text:
    case DataType::Blob:
    case DataType::Unknown:
        break;
    }
    return v.toString();
}

double Field::asFloat() const {
    return isNull() ? 0 : value().toDouble();
}

qint64 Field::asInteger() const {
    if (isNull())
        return 0;
    const QVariant v = value();
    return dataType() == DataType::Float ? qint64(std::llround(v.toDouble())) : v.toLongLong();
}

QDateTime Field::asDateTime() const {
    return isNull() ? QDateTime() : value().toDateTime();
}

void Field::setValue(const QVariant& value) {
    const int row = m_dataSet->recNo();
    if (row >= 0)
        m_dataSet->table().setValue(row, m_index, value);
}

} // namespace dbaccess

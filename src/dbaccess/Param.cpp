/*
 * Each typed setter sets type and value together, so a Param carries the type it was last given.
 * setValue routes a QVariant to the matching setter by its metatype, and clear empties only the
 * value.
 */
#include "Param.h"

#include <QByteArray>

namespace dbaccess {

void Param::setDataType(DataType type) {
    m_type = type;
}

void Param::setAsFloat(double value) {
    m_type = DataType::Float;
    m_value = value;
}

void Param::setAsInteger(qint64 value) {
    m_type = DataType::Integer;
    m_value = value;
}

void Param::setAsText(const QString& value) {
    m_type = DataType::Text;
    m_value = value;
}

void Param::setAsDate(const QDate& value) {
    m_type = DataType::Date;
    // A date becomes a QDateTime at midnight, so Date and DateTime parameters carry the same
    // QVariant type. An invalid date becomes null, but the type stays Date.
    m_value = value.isValid() ? QVariant(QDateTime(value, QTime(0, 0))) : QVariant();
}

void Param::setAsDateTime(const QDateTime& value) {
    m_type = DataType::DateTime;
    m_value = value.isValid() ? QVariant(value) : QVariant();
}

void Param::setValue(const QVariant& value) {
    // A null variant clears before the type switch, so the parameter keeps whatever type it had.
    if (value.isNull()) {
        clear();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        setAsFloat(value.toDouble());
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    // Bool is bound as Integer: true gives 1 and false gives 0.
    case QMetaType::Bool:
        setAsInteger(value.toLongLong());
        break;
    case QMetaType::QDate:
        setAsDate(value.toDate());
        break;
    case QMetaType::QDateTime:
        setAsDateTime(value.toDateTime());
        break;
    case QMetaType::QByteArray:
        m_type = DataType::Blob;
        m_value = value;
        break;
    // Any other type, QString included, is bound as text through QVariant::toString.
    default:
        setAsText(value.toString());
        break;
    }
}

void Param::clear() {
    m_value = QVariant();
}

} // namespace dbaccess

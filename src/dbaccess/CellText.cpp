/*
 * Formats one table cell as display text, choosing the form by the column's type. Integers are
 * written without the locale; floats are written in the given locale with no grouping; dates are
 * written as dd/MM/yyyy, with the time added only when it is not midnight.
 */
#include "CellText.h"

#include <QLocale>
#include <cmath>

namespace dbaccess {

namespace {

// Numbers as the workstation prints them: no thousands separator, the locale's decimal
// separator, no trailing zeros.
QString numberText(double value, QLocale locale) {
    // The locale is taken by value, so turning off grouping does not affect the caller's locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Whole values below 1e15 print as integers, so 3.0 becomes "3". The bound keeps the
    // conversion to qint64 in range.
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return locale.toString(qint64(value));
    // The 'g' format with 15 digits drops trailing zeros: 2.50 becomes "2.5", or "2,5" where the
    // decimal separator is a comma.
    return locale.toString(value, 'g', 15);
}

QString dateTimeText(const QDateTime& value) {
    const QString date = value.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (value.time() == QTime(0, 0))
        return date;
    return date + value.time().toString(QStringLiteral(" HH:mm:ss"));
}

} // namespace

QString cellText(const Table& table, int row, int column, const QLocale& locale) {
    // An out-of-range row and a null cell both give a null string.
    if (row < 0 || row >= table.rowCount() || table.isNull(row, column))
        return QString();
    const QVariant value = table.value(row, column);
    switch (table.column(column).type) {
    case DataType::Integer:
        // Integers use QString::number, so no locale separators are applied.
        return QString::number(value.toLongLong());
    case DataType::Float:
        return numberText(value.toDouble(), locale);
    case DataType::Date:
    case DataType::DateTime:
        return dateTimeText(value.toDateTime());
    case DataType::Text:
    case DataType::Blob:
    case DataType::Unknown:
        break;
    }
    return value.toString();
}

} // namespace dbaccess

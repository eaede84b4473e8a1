/*
 * Compares a translated statement's table with the hand-written rows and returns the first
 * difference as text, or nullopt when every value matches. Row counts are compared first, then
 * each row's column count, then its values in column order. Translated date-times are turned into
 * stored date text before comparing; numbers match within a relative tolerance, and anything else
 * must match as text.
 */
#include "SameRows.h"

#include "dbaccess/DateText.h"

#include <cmath>

namespace {

bool isNumber(const QVariant& value) {
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double;
}

// A translated value as plain SQLite would give it: dates as their stored text.
QVariant asStored(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return dbaccess::toDbDateText(value.toDateTime());
    return value;
}

bool sameValue(const QVariant& translated, const QVariant& handWritten) {
    // A null matches only another null.
    if (translated.isNull() || handWritten.isNull())
        return translated.isNull() == handWritten.isNull();
    if (isNumber(translated) && isNumber(handWritten)) {
        const double a = translated.toDouble();
        const double b = handWritten.toDouble();
        // Tolerance is 1e-9 of the larger magnitude, so 1.0 and 1.0000000001 match, while 0
        // matches only exactly 0, since the bound is then 0.
        return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
    }
    // A number never matches text, even text such as "5" against the number 5.
    if (isNumber(translated) != isNumber(handWritten))
        return false;
    return translated.toString() == handWritten.toString();
}

QString shown(const QVariant& value) {
    return value.isNull() ? QStringLiteral("null")
                          : QStringLiteral("%1 (%2)").arg(value.toString(), value.typeName());
}

} // namespace

std::optional<QString> firstDifference(const dbaccess::Table& translated,
                                       const QVector<SqliteReader::Row>& handWritten) {
    if (translated.rowCount() != handWritten.size())
        return QStringLiteral("%1 rows translated, %2 hand-written")
            .arg(translated.rowCount())
            .arg(handWritten.size());
    for (int row = 0; row < translated.rowCount(); ++row) {
        const SqliteReader::Row& expected = handWritten.at(row);
        if (expected.size() != translated.columnCount())
            return QStringLiteral("%1 columns translated, %2 hand-written")
                .arg(translated.columnCount())
                .arg(expected.size());
        for (int column = 0; column < translated.columnCount(); ++column) {
            // Only the translated side is converted; the hand-written rows already hold dates as
            // stored text.
            const QVariant value = asStored(translated.value(row, column));
            if (!sameValue(value, expected.at(column)))
                return QStringLiteral("row %1, column %2: translated %3, hand-written %4")
                    .arg(row)
                    .arg(translated.column(column).name, shown(value), shown(expected.at(column)));
        }
    }
    return std::nullopt;
}

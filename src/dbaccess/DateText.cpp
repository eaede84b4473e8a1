/*
 * Converts date-times to and from the fixed "YYYY-MM-DD HH:MM:SS" text. Parsing checks the text's
 * shape first, then reads its digit fields, and gives nothing for any text that does not fit.
 */
#include "DateText.h"

namespace dbaccess {

namespace {

// Callers keep from + count within the text; fromDbDateText does so by checking the size first.
int digits(const QString& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        // A non-digit gives -1, which QDate or QTime then reject as invalid.
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

} // namespace

QString toDbDateText(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    // Milliseconds are dropped; only whole seconds reach the text.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             t.hour(), t.minute(), t.second());
}

std::optional<QDateTime> fromDbDateText(const QString& text) {
    static const QString shape = QStringLiteral("0000-00-00 00:00:00");
    if (text.size() != shape.size())
        return std::nullopt;
    for (int i = 0; i < shape.size(); ++i) {
        // Only the separator positions of the shape, its non-'0' characters, are compared exactly.
        // Digit positions are checked later by digits().
        if (shape.at(i) != QLatin1Char('0') && text.at(i) != shape.at(i))
            return std::nullopt;
    }
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    // Fields in the right shape but out of range, such as month 13 or hour 24, are refused here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace dbaccess

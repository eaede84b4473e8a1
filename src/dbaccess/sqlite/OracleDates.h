#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>
#include <vector>

namespace dbaccess::sqlite {

// A calendar date and time of day as Oracle's DATE holds it: no time zone, whole seconds.
struct DateParts {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Dates are stored as "YYYY-MM-DD HH:MM:SS"; nullopt for any other text.
std::optional<DateParts> parseDbDate(QStringView text);
std::optional<DateParts> parseDbDateUtf8(QByteArrayView text);
// Length of a stored date: text of any other length is no date.
inline constexpr qsizetype dbDateLength = 19;
QString dbDateText(const DateParts& date);

// A date as the session shows it: "DD/MM/YYYY", with " HH24:MI:SS" when not midnight.
QString sessionDateText(const DateParts& date);

// TO_CHAR(date, format) with the elements DD, MM, YYYY, HH24, MI and SS (any case) and
// any other non-letter character copied as it is. Throws DbError for an unknown element.
QString formatOracleDate(const DateParts& date, QStringView format);

// A TO_CHAR format model read once, for statements that format a date on every row.
class DateFormat {
public:
    // Throws DbError for an unknown element.
    explicit DateFormat(QStringView format);
    // A formatted date is short enough to be written on the stack.
    using Utf8 = QVarLengthArray<char, 64>;
    // The formatted date as UTF-8.
    Utf8 utf8(const DateParts& date) const;

private:
    struct Step {
        int DateParts::*part = nullptr; // null for literal text
        int width = 0;
        QByteArray literal;
    };
    std::vector<Step> m_steps;
};

// TO_DATE(text, format) with the same elements; the text may end before the format does,
// the missing parts being the first day of the current month at midnight, as in Oracle.
// Throws DbError with Oracle's message when the text does not match or is not a valid date.
DateParts parseOracleDate(QStringView text, QStringView format, const QDate& today);

} // namespace dbaccess::sqlite

/*
 * Reads and writes Oracle-style dates in two shapes: the fixed stored text, parsed by parseDbDate,
 * and format models such as DD/MM/YYYY HH24:MI:SS. nextToken splits a model into elements and
 * literal characters. DateFormat compiles a model once into steps and prints dates with them,
 * while parseOracleDate walks the model against the input and validates the result. Errors are
 * thrown as DbError carrying Oracle's error numbers.
 */
#include "OracleDates.h"

#include "dbaccess/DbError.h"

#include <array>

namespace dbaccess::sqlite {

namespace {

struct ElementSpec {
    QLatin1String name;
    // The DateParts member that the element reads or writes.
    int DateParts::*part;
    // The element prints at least this many digits and reads at most this many.
    int width;
};

// Longest names first, so that "MM" is not read where "MI" is meant.
const std::array<ElementSpec, 6> elementSpecs{{
    {QLatin1String("YYYY"), &DateParts::year, 4},
    {QLatin1String("HH24"), &DateParts::hour, 2},
    {QLatin1String("DD"), &DateParts::day, 2},
    {QLatin1String("MM"), &DateParts::month, 2},
    {QLatin1String("MI"), &DateParts::minute, 2},
    {QLatin1String("SS"), &DateParts::second, 2},
}};

// One step of a format model: an element, or a literal character when `spec` is null.
struct FormatToken {
    const ElementSpec* spec = nullptr;
    QChar literal;
    // How many characters of the model the token consumes.
    qsizetype length = 1;
};

FormatToken nextToken(QStringView format) {
    for (const ElementSpec& spec : elementSpecs) {
        if (format.startsWith(spec.name, Qt::CaseInsensitive))
            return {&spec, QChar(), spec.name.size()};
    }
    // A model such as "YY" matches no element, and its Y is a letter, so it throws. Punctuation
    // and blanks pass as literals.
    if (format.front().isLetter())
        throw DbError(QStringLiteral("ORA-01821: date format not recognized"));
    return {nullptr, format.front(), 1};
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Returns -1 on a non-digit. parseOracleDate passes only runs it has already checked, so it always
// gets a value.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isDigit(text.at(i)))
            return -1;
        value = value * 10 + text.at(i).digitValue();
    }
    return value;
}

// Only upper bounds are checked for the time parts, since parsed parts come from digits and cannot
// be negative. The day limit uses the given year, so leap years count.
void validate(const DateParts& date) {
    if (date.year < 1 || date.year > 9999)
        throw DbError(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, "
                                     "and not be 0"));
    if (date.month < 1 || date.month > 12)
        throw DbError(QStringLiteral("ORA-01843: not a valid month"));
    if (date.day < 1 || date.day > QDate(date.year, date.month, 1).daysInMonth())
        throw DbError(QStringLiteral("ORA-01847: day of month must be between 1 and last day "
                                     "of month"));
    if (date.hour > 23)
        throw DbError(QStringLiteral("ORA-01850: hour must be between 0 and 23"));
    if (date.minute > 59)
        throw DbError(QStringLiteral("ORA-01851: minutes must be between 0 and 59"));
    if (date.second > 59)
        throw DbError(QStringLiteral("ORA-01852: seconds must be between 0 and 59"));
}

} // namespace

namespace {

// The stored date's shape, digits where a 0 stands.
constexpr char dbDateShape[] = "0000-00-00 00:00:00";

char16_t codeUnit(QChar c) {
    return c.unicode();
}

char16_t codeUnit(char c) {
    return uchar(c);
}

// Works on UTF-8 bytes and UTF-16 text alike through codeUnit. Each non-zero position of
// dbDateShape must match exactly and each 0 position must be a digit, so exactly 14 digits are
// collected.
template <typename Text> std::optional<DateParts> parseDbDateOf(const Text& text) {
    if (text.size() != dbDateLength)
        return std::nullopt;
    int digits[14];
    int count = 0;
    for (qsizetype i = 0; i < dbDateLength; ++i) {
        const char16_t c = codeUnit(text[i]);
        if (dbDateShape[i] != '0') {
            if (c != char16_t(dbDateShape[i]))
                return std::nullopt;
        } else if (c < u'0' || c > u'9') {
            return std::nullopt;
        } else {
            digits[count++] = int(c - u'0');
        }
    }
    // Digits 0 to 3 form the year; then month, day, hour, minute and second take two digits each.
    const auto number = [&](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i)
            value = value * 10 + digits[i];
        return value;
    };
    return DateParts{number(0, 4), number(4, 2),  number(6, 2),
                     number(8, 2), number(10, 2), number(12, 2)};
}

} // namespace

std::optional<DateParts> parseDbDateUtf8(QByteArrayView text) {
    return parseDbDateOf(text);
}

std::optional<DateParts> parseDbDate(QStringView text) {
    return parseDbDateOf(text);
}

QString dbDateText(const DateParts& date) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                             date.hour, date.minute, date.second);
}

QString sessionDateText(const DateParts& date) {
    // A time of exactly midnight prints the date alone.
    const bool midnight = date.hour == 0 && date.minute == 0 && date.second == 0;
    return formatOracleDate(date, midnight ? QStringView(u"DD/MM/YYYY")
                                           : QStringView(u"DD/MM/YYYY HH24:MI:SS"));
}

QString formatOracleDate(const DateParts& date, QStringView format) {
    const DateFormat::Utf8 text = DateFormat(format).utf8(date);
    return QString::fromUtf8(text.constData(), text.size());
}

DateFormat::DateFormat(QStringView format) {
    while (!format.isEmpty()) {
        const FormatToken token = nextToken(format);
        // Adjacent literals merge into one step, so "DD / MM" becomes an element, the literal " /
        // ", and an element.
        if (token.spec)
            m_steps.push_back({token.spec->part, token.spec->width, {}});
        else if (!m_steps.empty() && !m_steps.back().part)
            m_steps.back().literal += QString(token.literal).toUtf8();
        else
            m_steps.push_back({nullptr, 0, QString(token.literal).toUtf8()});
        format = format.mid(token.length);
    }
}

DateFormat::Utf8 DateFormat::utf8(const DateParts& date) const {
    Utf8 text;
    for (const Step& step : m_steps) {
        if (!step.part) {
            text.append(step.literal.constData(), step.literal.size());
            continue;
        }
        // Parts are never negative; a wider value keeps all its digits.
        char digits[12];
        int length = 0;
        // Digits come out lowest first and are then reversed. 5 at width 2 gives "05", 0 at width
        // 4 gives "0000", and 12345 at width 4 keeps all five digits.
        for (int value = date.*step.part; value > 0 || length < step.width; value /= 10)
            digits[length++] = char('0' + value % 10);
        while (length > 0)
            text.append(digits[--length]);
    }
    return text;
}

DateParts parseOracleDate(QStringView text, QStringView format, const QDate& today) {
    // Parts that the model does not set default to the current year and month, day 1, and
    // midnight.
    DateParts date{today.year(), today.month(), 1, 0, 0, 0};
    qsizetype at = 0;
    // Input that ends early stops the walk and leaves the later elements at their defaults.
    while (!format.isEmpty() && at < text.size()) {
        const FormatToken token = nextToken(format);
        if (token.spec) {
            qsizetype end = at;
            // Up to the element's width in digits is taken, or fewer when a non-digit follows: DD
            // on "5/" reads 5 and leaves "/" for the next literal.
            while (end < text.size() && end - at < token.spec->width && isDigit(text.at(end)))
                ++end;
            if (end == at)
                throw DbError(QStringLiteral("ORA-01858: a non-numeric character was found "
                                             "where a numeric was expected"));
            date.*token.spec->part = digitsAt(text, at, end - at);
            at = end;
        } else {
            // A literal must match the input character exactly, including its case.
            if (text.at(at) != token.literal)
                throw DbError(QStringLiteral("ORA-01861: literal does not match format string"));
            ++at;
        }
        format = format.mid(token.length);
    }
    // Input left over once the model is used up is an error.
    if (at < text.size())
        throw DbError(QStringLiteral("ORA-01830: date format picture ends before converting "
                                     "entire input string"));
    validate(date);
    return date;
}

} // namespace dbaccess::sqlite

#include "OracleNumbers.h"

#include "dbaccess/DbError.h"
#include "dbaccess/NumberRange.h"

#include <cmath>

namespace dbaccess::sqlite {

namespace {

// Oracle keeps 38 decimal digits; a double carries about 15 that are meaningful, so printing
// more would show binary noise ("3.3000000000000003") that the plant's Oracle never shows.
constexpr int significantDigits = 15;

// Doubles at or beyond 2^63 do not fit a qint64.
constexpr double integerLimit = 9223372036854775808.0;

[[noreturn]] void throwInvalidNumber() {
    throw DbError(QStringLiteral("ORA-01722: invalid number"));
}

// A number beyond Oracle's range never reaches the user as "inf" or as a wrong value.
double inOracleRange(double value) {
    if (const std::optional<double> number = asOracleNumber(value))
        return *number;
    throw DbError(numericOverflowMessage());
}

[[noreturn]] void throwInvalidMask() {
    throw DbError(QStringLiteral("ORA-01481: invalid number format model"));
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QStringView trimmedBlanks(QStringView text) {
    while (!text.isEmpty() && text.front().isSpace())
        text = text.mid(1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// Checks the shape [+-]digits[.digits][(e|E)[+-]digits] with at least one mantissa digit;
// tells whether it is a plain whole number.
bool isStrictDecimal(QStringView text, bool& plainInteger) {
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype end = from;
        while (end < text.size() && isDigit(text.at(end)))
            ++end;
        return end - from;
    };
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype mantissaDigits = digitsFrom(i);
    i += mantissaDigits;
    plainInteger = true;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        plainInteger = false;
        const qsizetype fraction = digitsFrom(i + 1);
        mantissaDigits += fraction;
        i += 1 + fraction;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        plainInteger = false;
        ++i;
        if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ++i;
        const qsizetype exponent = digitsFrom(i);
        if (exponent == 0)
            return false;
        i += exponent;
    }
    return i == text.size();
}

} // namespace

QString oracleNumberText(qint64 value) {
    return QString::number(value);
}

QString oracleNumberText(double number) {
    const double value = inOracleRange(number);
    if (value == 0)
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, significantDigits - 1 - magnitude);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

std::optional<OracleNumber> parseOracleNumber(QStringView text) {
    const QStringView number = trimmedBlanks(text);
    if (number.isEmpty())
        return std::nullopt;
    bool plainInteger = false;
    if (!isStrictDecimal(number, plainInteger))
        throwInvalidNumber();
    const QString latin = number.toString();
    bool ok = false;
    if (plainInteger) {
        const qint64 whole = latin.toLongLong(&ok);
        if (ok)
            return OracleNumber{true, whole, 0};
    }
    // The text has the shape of a number, so a failed conversion can only be one beyond the
    // range of a double: too large (infinite) or too small (zero).
    const double real = inOracleRange(latin.toDouble());
    if (real == std::trunc(real) && std::fabs(real) < integerLimit)
        return OracleNumber{true, qint64(real), 0};
    return OracleNumber{false, 0, real};
}

QString formatOracleNumber(double value, QStringView mask) {
    if (mask.isEmpty())
        throwInvalidMask();
    qsizetype firstZero = -1;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c != QLatin1Char('0') && c != QLatin1Char('9'))
            throwInvalidMask();
        if (c == QLatin1Char('0') && firstZero < 0)
            firstZero = i;
    }
    const qsizetype width = mask.size();
    // Halves round away from zero, as Oracle rounds.
    const double rounded = std::round(inOracleRange(value));
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    if (digits.size() > width)
        return QString(width + 1, QLatin1Char('#'));
    const qsizetype zeroFilled = firstZero < 0 ? 0 : width - firstZero;
    if (digits.size() < zeroFilled)
        digits.prepend(QString(zeroFilled - digits.size(), QLatin1Char('0')));
    digits.prepend(rounded < 0 ? QLatin1Char('-') : QLatin1Char(' '));
    return digits.rightJustified(width + 1, QLatin1Char(' '));
}

} // namespace dbaccess::sqlite

#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace controls {

namespace {

constexpr int significantDigits = 20;

// The decimal digits of a magnitude rounded to 20 significant digits, with the number of
// digits that stand before the decimal point (negative or zero below 0.1).
struct Digits {
    std::string digits;
    int integerCount;
};

Digits significantDigitsOf(long double magnitude) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, written.ptr);
    const auto exponentAt = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'),
                    text.data() + text.size(), exponent);
    return {text.substr(0, 1) + text.substr(2, exponentAt - 2), exponent + 1};
}

// Keeps `count` digits, rounding half away from zero; a carry out of the first digit adds
// one integer digit.
void roundTo(Digits& number, std::size_t count) {
    if (number.digits.size() <= count) {
        number.digits.append(count - number.digits.size(), '0');
        return;
    }
    const bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    if (!up)
        return;
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.integerCount;
}

QString grouped(const QString& integer, QChar thousands) {
    QString text;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += thousands;
        text += integer[i];
    }
    return text;
}

// Past 20 integer digits the precision no longer covers the units: such values are written
// with an exponent, as the plant's edit does.
QString exponentText(const Digits& number, QChar decimal) {
    std::string mantissa = number.digits;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    QString text = QString::fromLatin1(mantissa.substr(0, 1));
    if (mantissa.size() > 1)
        text += decimal + QString::fromLatin1(mantissa.substr(1));
    return text + QStringLiteral("E+") + QString::number(number.integerCount - 1);
}

} // namespace

NumberSeparators NumberSeparators::fromLocale(const QLocale& locale) {
    return {locale.decimalPoint().at(0), locale.groupSeparator().at(0)};
}

long double textValue(const QString& text, QChar decimalSeparator) {
    std::string accumulator = "0";
    bool hasSeparator = false;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9') {
            accumulator += char(character.unicode());
        } else if (character == decimalSeparator && !hasSeparator) {
            accumulator += '.';
            hasSeparator = true;
        }
    }
    long double value = 0;
    std::from_chars(accumulator.data(), accumulator.data() + accumulator.size(), value);
    // "-0" and "-0,00" read as a plain zero, so the edit never shows a negative zero.
    if (value != 0 && text.startsWith(u'-'))
        value = -value;
    return value;
}

QString fixedText(long double value, int decimals, const NumberSeparators& separators,
                  bool groupThousands) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    Digits number = significantDigitsOf(std::fabs(value));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (number.integerCount > significantDigits)
        return sign + exponentText(number, separators.decimal);
    if (number.integerCount < 1) {
        number.digits.insert(0, std::size_t(1 - number.integerCount), '0');
        number.integerCount = 1;
    }
    roundTo(number, std::size_t(number.integerCount + decimals));

    QString integer = QString::fromLatin1(number.digits.substr(0, number.integerCount));
    const QString fraction = QString::fromLatin1(number.digits.substr(number.integerCount));
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    if (groupThousands)
        integer = grouped(integer, separators.thousands);

    QString text = number.digits.find_first_not_of('0') == std::string::npos ? QString() : sign;
    text += integer;
    if (decimals > 0)
        text += separators.decimal + fraction;
    return text;
}

} // namespace controls

/*
 * Formats numbers with a sectioned display pattern: formatNumber splits the format at ';', parses
 * a section into a Section of prefix, digit counts and suffix, and uses the value rounded to the
 * positive section's decimals to choose a section. formatMagnitude then prints the unsigned value
 * with the locale's separators.
 */
#include "DisplayFormat.h"

#include <QStringList>
#include <cmath>

namespace reportengine {

namespace {

// The parsed digit pattern: minIntegerDigits counts the '0's before the point, maxDecimals counts
// every digit after it, and minDecimals is the position of the last '0' after it, so "0.0#" gives
// 1, 1 and 2.
struct Section {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
};

bool isPatternChar(QChar c) {
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

// The prefix runs up to the first pattern character, the pattern is the run of pattern characters
// after it, and the rest is the suffix: "$ #,0.00 un" gives prefix "$ " and suffix " un".
Section parseSection(const QString& text) {
    Section section;
    int i = 0;
    while (i < text.size() && !isPatternChar(text[i]))
        section.prefix += text[i++];
    bool afterPoint = false;
    for (; i < text.size() && isPatternChar(text[i]); ++i) {
        const QChar c = text[i];
        if (c == u'.')
            afterPoint = true;
        else if (c == u',')
            section.thousands = true;
        else if (afterPoint) {
            ++section.maxDecimals;
            if (c == u'0')
                section.minDecimals = section.maxDecimals;
        } else if (c == u'0') {
            ++section.minIntegerDigits;
        }
    }
    section.suffix = text.mid(i);
    return section;
}

// Puts a separator before each digit whose count of remaining digits is a multiple of three:
// "1234567" becomes "1,234,567".
QString groupDigits(const QString& digits, QChar separator) {
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

QString formatMagnitude(double magnitude, const Section& section, const QLocale& locale) {
    const QString fixed = QString::number(magnitude, 'f', section.maxDecimals);
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString decimals = point < 0 ? QString() : fixed.mid(point + 1);
    // Trailing zeros are dropped only down to minDecimals: 2.5 with "0.0##" prints as "2.500" and
    // then trims to "2.5".
    while (decimals.size() > section.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    // With no '0' before the point, a zero integer part disappears, so 0.5 with "#.##" prints
    // ".5".
    if (integer == u"0" && section.minIntegerDigits == 0)
        integer.clear();
    integer = integer.rightJustified(section.minIntegerDigits, u'0');
    if (section.thousands)
        integer = groupDigits(integer, locale.groupSeparator().at(0));
    QString text = section.prefix + integer;
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + decimals;
    return text + section.suffix;
}

} // namespace

QString formatNumber(double value, const QString& format, const QLocale& locale) {
    const QStringList sections = format.split(u';');
    const Section positive = parseSection(sections.at(0));
    // Rounding here only selects the section, so -0.001 with two decimals counts as zero: it takes
    // the zero section when there is one, and otherwise prints through the positive section as
    // "0.00".
    const double rounded = std::round(value * std::pow(10.0, positive.maxDecimals)) /
                           std::pow(10.0, positive.maxDecimals);
    if (rounded == 0 && sections.size() > 2)
        return formatMagnitude(0, parseSection(sections.at(2)), locale);
    if (rounded < 0) {
        // The negative section prints the magnitude, so any sign must be part of its prefix;
        // without a negative section, '-' goes in front of the positive pattern.
        if (sections.size() > 1)
            return formatMagnitude(-value, parseSection(sections.at(1)), locale);
        return u'-' + formatMagnitude(-value, positive, locale);
    }
    return formatMagnitude(std::abs(value), positive, locale);
}

} // namespace reportengine

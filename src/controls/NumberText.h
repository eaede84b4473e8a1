#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace controls {

// The separators of the user's number settings (in Brazilian Portuguese "," and ".").
struct NumberSeparators {
    QChar decimal;
    QChar thousands;

    static NumberSeparators fromLocale(const QLocale& locale);
};

// The number a numeric edit's text stands for: digits and the first decimal separator are
// read, everything else (thousands separators, letters, a second separator) is skipped, and
// a "-" as the first character makes it negative. Empty text, or "-" alone, reads as 0.
long double textValue(const QString& text, QChar decimalSeparator);

// Fixed-point text with exactly `decimals` digits after the decimal separator, rounded to 20
// significant digits; `groupThousands` puts the thousands separator between groups of three integer
// digits (the display of an edit that does not have the focus).
QString fixedText(long double value, int decimals, const NumberSeparators& separators,
                  bool groupThousands = false);

} // namespace controls

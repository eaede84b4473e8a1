/*
 * Tests the conversions between numbers and text that the numeric edit relies on. NumberSeparators
 * gets the decimal and thousands characters from a QLocale. textValue reads a number leniently out
 * of any text, and fixedText writes a long double with a fixed number of decimals, with or without
 * grouping.
 */
#include "controls/NumberText.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace controls {
namespace {

// Each pair is the decimal separator followed by the thousands separator, the order the fromLocale
// test confirms for Brazilian Portuguese.
const NumberSeparators brazilian{u',', u'.'};
const NumberSeparators american{u'.', u','};

TEST(NumberSeparators, BrazilianPortugueseUsesCommaForDecimalsAndDotForThousands) {
    const NumberSeparators separators =
        NumberSeparators::fromLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(separators.decimal, u',');
    EXPECT_EQ(separators.thousands, u'.');
}

struct TextValueCase {
    const char* text;
    long double value;
};

// Only the first decimal separator counts and later ones are skipped ("1,2,3" gives 1.23); other
// characters are skipped too. A minus counts only as the very first character: "--5" gives -5, but
// " -5" and "5-" give 5.
TEST(TextValue, ReadsDigitsAndTheFirstSeparatorOnly) {
    const TextValueCase cases[] = {
        {"", 0},          {"-", 0},           {",", 0},
        {"12,50", 12.5L}, {"-12,50", -12.5L}, {"1.234,5", 1234.5L},
        {"1,2,3", 1.23L}, {"12,", 12},        {",5", 0.5L},
        {"a5b", 5},       {"5-", 5},          {"--5", -5},
        {" -5", 5},       {"0007", 7},        {"-0,05", -0.05L},
    };
    for (const TextValueCase& row : cases)
        EXPECT_EQ(textValue(QString::fromUtf8(row.text), u','), row.value) << row.text;
}

TEST(TextValue, AMinusBeforeZeroNeverGivesANegativeZero) {
    for (const char* text : {"-", "-0", "-0,00", "-,"})
        EXPECT_FALSE(std::signbit(textValue(QString::fromUtf8(text), u','))) << text;
}

// Given "." for decimals, the comma is skipped like any other character, so "1.234,5" reads as
// 1.2345.
TEST(TextValue, TheOtherLocaleSeparatorIsSkippedLikeAThousandsSeparator) {
    EXPECT_EQ(textValue(QStringLiteral("1,234.5"), u'.'), 1234.5L);
    EXPECT_EQ(textValue(QStringLiteral("1.234,5"), u'.'), 1.2345L);
}

struct FixedCase {
    long double value;
    int decimals;
    bool grouped;
    const char* text;
};

// Halves round away from zero (2.5 gives "3", -2.5 gives "-3"), and a carry can run through the
// grouping, as with 999999.5 giving "1.000.000". A negative that rounds to zero loses its minus.
// 1e19 still prints in full, while 1e20 and above switch to an exponent that keeps the locale's
// decimal separator.
TEST(FixedText, FixedAndDisplayFormats) {
    const FixedCase cases[] = {
        {0, 2, false, "0,00"},
        {1, 0, true, "1"},
        {1234, 0, false, "1234"},
        {1234, 0, true, "1.234"},
        {12.5L, 2, false, "12,50"},
        {-12.5L, 2, true, "-12,50"},
        {123, 2, true, "123,00"},
        {1234567.891L, 2, true, "1.234.567,89"},
        {-1234567, 1, true, "-1.234.567,0"},
        {0.05L, 1, false, "0,1"},
        {0.125L, 2, false, "0,13"},
        {2.5L, 0, false, "3"},
        {-2.5L, 0, false, "-3"},
        {999999.5L, 0, true, "1.000.000"},
        {-0.001L, 2, false, "0,00"},
        {0.001L, 5, false, "0,00100"},
        {1e19L, 2, true, "10.000.000.000.000.000.000,00"},
        {1e20L, 2, false, "1E+20"},
        {-1.5e21L, 2, false, "-1,5E+21"},
    };
    for (const FixedCase& row : cases)
        EXPECT_EQ(fixedText(row.value, row.decimals, brazilian, row.grouped),
                  QString::fromUtf8(row.text))
            << double(row.value) << " with " << row.decimals << " decimals";
}

TEST(FixedText, SeparatorsFollowTheLocale) {
    EXPECT_EQ(fixedText(1234.5L, 2, american, true), QStringLiteral("1,234.50"));
    EXPECT_EQ(fixedText(1234.5L, 2, american, false), QStringLiteral("1234.50"));
}

// Without the grouping argument the text has no thousands dots, and reading it back gives exactly
// the same long double.
TEST(FixedText, TwentySignificantDigitsSurviveTheRoundTrip) {
    const long double value = 1234567890.123456789L;
    EXPECT_EQ(fixedText(value, 9, brazilian), QStringLiteral("1234567890,123456789"));
    EXPECT_EQ(textValue(fixedText(value, 9, brazilian), u','), value);
}

} // namespace
} // namespace controls

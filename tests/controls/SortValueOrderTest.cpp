/*
 * Tests the order that controls::sortsBefore gives to QVariant values. Numbers compare as numbers
 * and dates by their full date and time. Text compares through the given QCollator, and a null
 * sorts after every value. Each case names the pair and whether the left one must come strictly
 * first.
 */
#include "controls/SortValueOrder.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The Brazilian collator sets the text cases: accent and case differences do not put "Água" or
// "alcatra" after "Boi".
TEST(SortValueOrder, ValuesOfEachKindInTheirOwnOrderNullsLast) {
    const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QDateTime morning(QDate(2026, 12, 2), QTime(7, 30));
    const QDateTime midnight(QDate(2026, 12, 2), QTime(0, 0));
    const QVariant null;
    const struct {
        const char* name;
        QVariant left;
        QVariant right;
        bool before;
    } cases[] = {
        {"numbers as numbers", qint64(9), qint64(10), true},
        {"numbers as numbers, reversed", qint64(10), qint64(9), false},
        {"fractions", 2.5, 10.0, true},
        {"wide integers", qint64(9007199254740993), qint64(9007199254740992), false},
        {"dates by time", midnight, morning, true},
        {"dates by day", morning, QDateTime(QDate(2026, 12, 10), QTime(0, 0)), true},
        {"accent ignored first", QStringLiteral("Água"), QStringLiteral("Boi"), true},
        {"accent after plain letters", QStringLiteral("Abacate"), QStringLiteral("Água"), true},
        {"case ignored first", QStringLiteral("alcatra"), QStringLiteral("Boi"), true},
        {"digits as text", QStringLiteral("10"), QStringLiteral("9"), true},
        {"equal text", QStringLiteral("Boi"), QStringLiteral("Boi"), false},
        {"value before null", qint64(0), null, true},
        {"null after value", null, QStringLiteral(""), false},
        {"null not before null", null, null, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::sortsBefore(c.left, c.right, collator), c.before) << c.name;
}

} // namespace

/*
 * Checks R14RelogiosConferem against a fixed local time shifted by server offsets: exactly three
 * hours either way still agrees, while one millisecond or one second beyond does not, and the same
 * bound holds across a change of year.
 */
#include "reports/R14ClockCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(R14ClockCheck, ClocksAgreeUpToExactlyThreeHoursEitherWay) {
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0, 0));
    // 10 800 000 ms, the exact tolerance tested on both sides.
    const qint64 threeHours = 3 * 3600 * 1000;
    const struct {
        qint64 serverAheadMs;
        bool agree;
    } cases[] = {
        {0, true},
        {threeHours, true},
        {-threeHours, true},
        {threeHours + 1, false},
        {-threeHours - 1, false},
        {threeHours + 1000, false},
        {-threeHours - 1000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R14RelogiosConferem(local.addMSecs(c.serverAheadMs), local), c.agree)
            << c.serverAheadMs;
    // Across the turn of the year, as on any other night.
    const QDateTime newYear(QDate(2026, 12, 31), QTime(23, 0, 0));
    // 23:00 on 31 December plus three hours is 02:00 on 1 January of the next year.
    EXPECT_TRUE(R14RelogiosConferem(newYear.addSecs(3 * 3600), newYear));
    EXPECT_FALSE(R14RelogiosConferem(newYear.addSecs(3 * 3600 + 1), newYear));
}

} // namespace

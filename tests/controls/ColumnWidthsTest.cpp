/*
 * Checks controls::sharedWidths against a table of cases, each with per-column minimum widths, the
 * available width and the expected widths. For example, {0, 120, 0} in 300 gives 90, 120, 90: the
 * 120 minimum stays, and the 180 left is split evenly between the other two columns.
 */
#include "controls/ColumnWidths.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnWidths, ShareTheWidthEquallyAboveMinimums) {
    const struct {
        const char* name;
        QVector<int> minimums;
        int available;
        QVector<int> expected;
    } cases[] = {
        {"equal shares", {0, 0, 0}, 600, {200, 200, 200}},
        {"what the division leaves goes last", {0, 0, 0}, 100, {33, 33, 34}},
        {"a minimum keeps its column", {0, 120, 0}, 300, {90, 120, 90}},
        {"a minimum met needs nothing", {50, 0}, 300, {150, 150}},
        {"a share falls short after another's minimum", {0, 150, 60}, 260, {50, 150, 60}},
        {"minimums beyond the width", {80, 90}, 100, {80, 90}},
        {"no room at all", {0, 0}, 0, {0, 0}},
        {"no columns", {}, 300, {}},
    };
    // The case name is printed with any mismatch, so a failure names its rule.
    for (const auto& c : cases)
        EXPECT_EQ(controls::sharedWidths(c.minimums, c.available), c.expected) << c.name;
}

} // namespace

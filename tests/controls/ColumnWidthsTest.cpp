#include "controls/ColumnWidths.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnWidths, ShareTheWidthInProportionAboveMinimums) {
    const struct {
        const char* name;
        QVector<int> present;
        QVector<int> minimums;
        int available;
        QVector<int> expected;
    } cases[] = {
        {"equal columns share equally", {100, 100, 100}, {0, 0, 0}, 600, {200, 200, 200}},
        {"rounding left to the last", {100, 100, 100}, {0, 0, 0}, 100, {33, 33, 34}},
        {"in proportion", {50, 150}, {0, 0}, 400, {100, 300}},
        {"no present width", {0, 0}, {0, 0}, 90, {45, 45}},
        {"a minimum keeps its column", {100, 100, 100}, {0, 120, 0}, 300, {90, 120, 90}},
        {"a minimum met needs nothing", {100, 100}, {50, 0}, 300, {150, 150}},
        {"minimums beyond the width", {100, 100}, {80, 90}, 100, {80, 90}},
        {"a share falls short after another's minimum",
         {10, 100, 100},
         {40, 150, 0},
         260,
         {40, 150, 70}},
        {"no columns", {}, {}, 300, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::sharedWidths(c.present, c.minimums, c.available), c.expected) << c.name;
}

} // namespace

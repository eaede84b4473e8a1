/*
 * Checks which text and background colours a lookup grid cell gets, chosen from whether its row is
 * current, whether the active-flag column is shown, and the flag's text.
 */
#include "lookup/SelectionColors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lookup {
namespace {

// The cases trace the precedence. A current row is white on dark blue whatever its flag. Any other
// row is red when the flag is shown and is "0" or null, and black otherwise. Off the current row
// the background is a default QColor.
TEST(SelectionColorsTest, CurrentRowThenInactiveRowsThenBlack) {
    struct Case {
        bool currentRow;
        bool activeFlagShown;
        QString flag;
        QColor text;
        QColor background;
    };
    const QColor darkBlue(0x0A, 0x24, 0x6A);
    const Case cases[] = {
        {true, true, u"0"_s, Qt::white, darkBlue}, {true, false, u"1"_s, Qt::white, darkBlue},
        {false, true, u"0"_s, Qt::red, {}},        {false, true, QString(), Qt::red, {}},
        {false, true, u"1"_s, Qt::black, {}},      {false, false, u"0"_s, Qt::black, {}},
    };
    for (const Case& c : cases) {
        const CellColors colors = cellColors(c.currentRow, c.activeFlagShown, c.flag);
        EXPECT_EQ(colors.text, c.text) << c.currentRow << c.activeFlagShown << c.flag.toStdString();
        EXPECT_EQ(colors.background, c.background);
    }
}

} // namespace
} // namespace lookup

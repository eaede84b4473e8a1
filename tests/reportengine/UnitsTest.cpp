/*
 * Checks the conversion between inches and stored micrometres, and the limits shapes put on stored
 * Left and Width. It then replays a column layout computed in inches through Shape setters and
 * getters. Each step of DetailColumnLayout reads back the rounded value the shape holds, so
 * rounding piles up along the chain of columns. The expected micrometres catch any change in that
 * rounding.
 */
#include "reportengine/model/Units.h"
#include "reportengine/model/Band.h"
#include "reportengine/model/Shape.h"

#include <gtest/gtest.h>

#include <array>

namespace reportengine {
namespace {

TEST(Units, InchesAreStoredAsRoundedMicrometresAndReadBackWithFourDecimals) {
    struct Case {
        double inches;
        Micrometres stored;
        double readBack;
    };
    // Storing multiplies by 25400 and rounds: 0.65630001 gives 16670.02, stored as 16670, and
    // -0.0104 gives -264.16, stored as -264. 16670 reads back as 0.6563.
    const Case cases[] = {
        {0, 0, 0},
        {0.5, 12700, 0.5},
        {0.65630001, 16670, 0.6563},
        {0.41679999, 10587, 0.4168},
        {0.60420001, 15347, 0.6042},
        {0.26730001, 6789, 0.2673},
        {7.7677, 197300, 7.7677},
        {-0.0104, -264, -0.0104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inches);
        EXPECT_EQ(units::fromInches(c.inches), c.stored);
        EXPECT_DOUBLE_EQ(units::toInches(c.stored), c.readBack);
    }
}

TEST(Units, NegativeLeftOrWidthIsStoredAsZeroAndLeftIsHeldInsideTheBand) {
    Band band(Band::Kind::Detail, "detail");
    band.setWidth(197300);
    Shape* shape = band.add<Shape>("cell");
    shape->setLeftInches(-0.0104);
    shape->setWidthInches(-1);
    EXPECT_EQ(shape->left(), 0);
    EXPECT_EQ(shape->width(), 0);
    // 9 inches is 228600 µm, past the band's 197300, so Left is held at the band width.
    shape->setLeftInches(9);
    EXPECT_EQ(shape->left(), 197300);
    shape->setTopInches(-0.5);
    EXPECT_EQ(shape->top(), -12700) << "only Left and Width are held at zero";
}

// The detail columns of the quarters report fit the page through these very calls: each
// step reads back what the engine stored, never what was computed.
struct DetailColumnLayout {
    Band header{Band::Kind::GroupHeader, "header"};
    std::array<Shape*, 10> cells{};
    std::array<Shape*, 10> captions{};

    // Chamber, weight, expedition time and conforms-to are the optional columns.
    DetailColumnLayout(bool chamber, bool weight, bool time, bool conforms) {
        // Each share is the fraction of the frame width given to one column.
        const double shares[10] = {0.0675550255, 0.0423792376, 0.0933830139, 0.0569633946,
                                   0.1682073186, 0.096271194,  0.0410568743, 0.1099342631,
                                   0.0953628236, 0.2253868549};
        const bool shown[10] = {chamber, true, true, true, true,
                                weight,  true, time, true, conforms};
        // Each column starts 0.0104 inch (264 µm) before the previous one ends, so neighbouring
        // borders overlap.
        const double overlap = -0.0104;
        header.setWidth(197300);
        Shape* frame = header.add<Shape>("frame");
        frame->setWidth(197300);
        for (int i = 0; i < 10; ++i) {
            cells[i] = header.add<Shape>(QStringLiteral("cell%1").arg(i));
            captions[i] = header.add<Shape>(QStringLiteral("caption%1").arg(i));
        }

        const double base = frame->widthInches();
        double spread = 0;
        int count = 10;
        // Only columns 0, 9, 7 and 5 can be hidden. Their shares are pooled and split evenly over
        // the columns still shown.
        for (int optional : {0, 9, 7, 5}) {
            if (!shown[optional]) {
                spread += shares[optional];
                --count;
            }
        }
        const double extra = count == 10 ? 0 : spread / count;
        for (int i = 0; i < 10; ++i) {
            // Hidden columns get width 0 but still pull the chain back by the overlap. The next
            // column therefore starts 264 µm left of them, or at 0 when that would be negative.
            cells[i]->setLeftInches(
                i == 0 ? 0 : cells[i - 1]->leftInches() + cells[i - 1]->widthInches() + overlap);
            cells[i]->setWidthInches(shown[i] ? base * (shares[i] + extra) : 0);
        }
        // The last shown column is stretched to end one overlap inside the frame; its width works
        // out to base − left + overlap. Without conforms, cells[8] starts at 170742, read back as
        // 6.7221 inch. 7.7677 − 6.7221 − 0.0104 = 1.0352 inch, stored as 26294, ending at 197036.
        // cells[9], already placed, keeps the left it took from the unstretched width.
        Shape* last = conforms ? cells[9] : cells[8];
        last->setWidthInches(base - (last->leftInches() + last->widthInches()) +
                             last->widthInches() + overlap);
        for (int i = 0; i < 10; ++i) {
            // Captions sit 0.0313 inch (795 µm) inside their cell on each side. Cell 0, at 13329
            // µm, reads back as 0.5248 inch; less 0.0626 that is 0.4622, stored as 11740. A hidden
            // cell's caption width comes out negative and is stored as 0.
            captions[i]->setLeftInches(cells[i]->leftInches() + 0.031300001);
            captions[i]->setWidthInches(cells[i]->widthInches() - 0.06260002);
        }
    }
};

// The switches that choose the optional columns, and the expected micrometres for each of the ten
// cells and captions.
struct ColumnCase {
    const char* name;
    bool chamber, weight, time, conforms;
    std::array<Micrometres, 10> cellLeft, cellWidth, captionLeft, captionWidth;
};

class DetailColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(DetailColumns, MatchTheStoredMillimetres) {
    const ColumnCase& c = GetParam();
    const DetailColumnLayout layout(c.chamber, c.weight, c.time, c.conforms);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.cells[i]->left(), c.cellLeft[i]);
        EXPECT_EQ(layout.cells[i]->width(), c.cellWidth[i]);
        EXPECT_EQ(layout.captions[i]->left(), c.captionLeft[i]);
        EXPECT_EQ(layout.captions[i]->width(), c.captionWidth[i]);
    }
}

TEST(Units, HiddenColumnsKeepTheChainInsideThePage) {
    const DetailColumnLayout withoutConforms(true, true, true, false);
    EXPECT_EQ(withoutConforms.cells[8]->left(), 170742);
    EXPECT_EQ(withoutConforms.cells[8]->box().right(), 197036);
    const DetailColumnLayout withoutChamber(false, true, true, true);
    EXPECT_EQ(withoutChamber.cells[1]->left(), 0) << "not -0.264: a negative Left is stored as 0";
}

// The two cases are the two ends: all ten columns shown, and all four optional ones hidden, with
// their pooled shares split over the six columns left.
INSTANTIATE_TEST_SUITE_P(
    Units, DetailColumns,
    ::testing::Values(
        ColumnCase{"AllShown",
                   true,
                   true,
                   true,
                   true,
                   {0, 13066, 21163, 39324, 50300, 83223, 101953, 109789, 131214, 149764},
                   {13329, 8361, 18424, 11239, 33187, 18994, 8101, 21690, 18815, 47272},
                   {795, 13861, 21958, 40119, 51095, 84018, 102748, 110584, 132009, 150559},
                   {11740, 6772, 16835, 9649, 31598, 17404, 6510, 20099, 17224, 45682}},
        ColumnCase{"OptionalHidden",
                   false,
                   false,
                   false,
                   false,
                   {0, 0, 24511, 59086, 86474, 135812, 135547, 159797, 159533, 194498},
                   {0, 24775, 34838, 27653, 49601, 0, 24514, 0, 37503, 0},
                   {795, 795, 25306, 59881, 87269, 136607, 136342, 160592, 160328, 195293},
                   {0, 23185, 33249, 26063, 48011, 0, 22924, 0, 35913, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The legend's pieces columns take the whole width of their quarter group when the
// weights are not shown: the width read back from the group's box, stored again.
TEST(Units, LegendColumnsWithoutWeightsTakeTheirGroupsWidth) {
    struct Case {
        Micrometres boxWidth, titleWidth;
        Micrometres cell, caption;
    };
    const Case cases[] = {
        {29104, 26468, 29103, 26467},
        {28840, 25665, 28839, 25664},
        {28840, 25398, 28839, 25398},
        {28574, 25664, 28575, 25664},
    };
    Band title(Band::Kind::Title, "legend");
    Shape* box = title.add<Shape>("box");
    Shape* groupTitle = title.add<Shape>("title");
    Shape* cell = title.add<Shape>("cell");
    Shape* caption = title.add<Shape>("caption");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxWidth);
        box->setWidth(c.boxWidth);
        groupTitle->setWidth(c.titleWidth);
        // The width goes to inches and back, which can move it by a micrometre: 29104 comes back
        // as 29103 and 28574 as 28575.
        cell->setWidthInches(box->widthInches());
        caption->setWidthInches(groupTitle->widthInches());
        EXPECT_EQ(cell->width(), c.cell);
        EXPECT_EQ(caption->width(), c.caption);
    }
    // Inch values set directly round as in the first test.
    cell->setWidthInches(0.5);
    caption->setWidthInches(0.41679999);
    EXPECT_EQ(cell->width(), 12700);
    EXPECT_EQ(caption->width(), 10587);
}

} // namespace
} // namespace reportengine

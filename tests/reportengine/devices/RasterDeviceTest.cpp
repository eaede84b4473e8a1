/*
 * Tests RasterDevice by drawing hand-made pages at 254 dpi, where one pixel is exactly 100 µm, and
 * reading pixels of the resulting image against boxes given in µm. Each test builds its page into
 * the fixture's m_document with addPage and addFont, and draw() rasterises page 0 of it. Two
 * helpers link the two scales: pixels() turns a µm box into a pixel rectangle, and ink() finds the
 * bounding box of the dark pixels inside one. Tests with several cases clear m_document.pages
 * before each case, so page 0 is always the page just built.
 */
#include "reportengine/render/RasterDevice.h"
#include "HandMadeDocument.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

namespace reportengine {
namespace {

using testing::addFont;
using testing::addPage;

// At 254 dots per inch one pixel is exactly 100 µm: a box in µm divided by 100 is pixels.
constexpr int Dpi = 254;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;

// Integer division truncates, so a box such as {10050, 0, 150, 0} gives left 100 and width 1.
// Edges are exact only for multiples of 100 µm, which every box in these tests is.
QRect pixels(const Box& box) {
    return QRect(box.left / 100, box.top / 100, box.width / 100, box.height / 100);
}

// The smallest rectangle holding every dark pixel inside `area`; empty when there is none.
QRect ink(const QImage& image, const QRect& area) {
    // A null QRect united with each dark pixel grows into their bounding box. If no pixel is dark,
    // it stays empty.
    QRect found;
    // Only pixels on the image are visited, so an area reaching past the page's edge is cut short
    // rather than read outside the image.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // A grey level under 160 counts as ink. This takes in glyph interiors and dark
            // anti-aliased edges, while white paper at 255 never counts.
            if (qGray(image.pixel(x, y)) < 160)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

class RasterDeviceTest : public ::testing::Test {
protected:
    // Fonts and painting need a QApplication, so every test makes sure one exists before it builds
    // or draws a page.
    void SetUp() override { testing::requireApplication(); }

    // A new device is built on each call, so the drawing reflects the document as the test last
    // changed it. Only page 0 is drawn.
    QImage draw() {
        RasterDevice device(m_document, Dpi);
        return device.draw(m_document.page(0));
    }

    Document m_document;
};

// The page from addPage measures 210 × 297 mm here, which at 254 dpi is 2100 × 2970 pixels.
// Setting 127 dpi on the same device halves both sides to 1050 × 1485.
TEST_F(RasterDeviceTest, PageIsTheWholePaperAtTheResolution) {
    addPage(m_document);
    RasterDevice device(m_document, Dpi);
    EXPECT_EQ(device.pageSize(), QSize(2100, 2970));
    EXPECT_EQ(device.draw(m_document.page(0)).size(), QSize(2100, 2970));
    device.setDotsPerInch(127);
    EXPECT_EQ(device.draw(m_document.page(0)).size(), QSize(1050, 1485));
}

TEST_F(RasterDeviceTest, ShapesLinesAndImagesLandAtTheirPlace) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Red);
    addPage(m_document)
        .rect({10000, 10000, 20000, 10000}, Red)
        .rect({50000, 10000, 20000, 10000}, 0, Blue, 500)
        .line({10000, 50000}, {100000, 50000}, 1000)
        .image({30000, 30000, 10000, 10000}, red)
        .rect({12000, 12000, 2000, 2000}, Blue); // painted later, over the red fill
    const QImage image = draw();

    struct Probe {
        const char* what;
        QPoint at;
        QRgb colour;
    };
    // In pixels, the red fill covers x 100–299 and y 100–199, and the blue 2 mm square drawn after
    // it covers 120–139. The bordered rect starts at x 500 with a 5-pixel border. The 10-pixel
    // line at y 500 runs from x 100 to 1000. The 8 × 8 image is stretched over x and y 300–399.
    const Probe probes[] = {
        {"inside the fill", {200, 150}, Red},     {"beside the fill", {350, 150}, White},
        {"later rect over it", {130, 130}, Blue}, {"left border", {500, 150}, Blue},
        {"inside the border", {600, 150}, White}, {"on the line", {500, 500}, Black},
        {"below the line", {500, 520}, White},    {"line ends", {1010, 500}, White},
        {"inside the image", {350, 350}, Red},    {"beside the image", {410, 350}, White},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(image.pixel(probe.at), probe.colour) << probe.what;
}

TEST_F(RasterDeviceTest, TextIsAlignedInsideItsBox) {
    const std::uint16_t font = addFont(m_document, 12);
    // In pixels this box is x 200–1699 and y 1000–1059, so all of the text's ink must fall inside
    // that area.
    const Box box{20000, 100000, 150000, 6000};
    struct Case {
        HAlign align;
        const char* name;
    };
    for (const Case& c : {Case{HAlign::Left, "left"}, Case{HAlign::Center, "centre"},
                          Case{HAlign::Right, "right"}}) {
        SCOPED_TRACE(c.name);
        m_document.pages.clear();
        addPage(m_document).text(box, QStringLiteral("HHHH"), font, c.align);
        const QImage image = draw();
        const QRect area = pixels(box);
        const QRect found = ink(image, area);
        ASSERT_FALSE(found.isEmpty());
        // The ink found on the whole page must equal the ink found in the box, which proves
        // nothing was drawn outside it.
        EXPECT_TRUE(ink(image, image.rect()) == found) << "ink outside the box";
        const int margin = 10; // 1 mm: the side bearing of the glyphs
        switch (c.align) {
        case HAlign::Left:
            EXPECT_NEAR(found.left(), area.left(), margin);
            break;
        case HAlign::Right:
            EXPECT_NEAR(found.right(), area.right(), margin);
            break;
        case HAlign::Center:
            EXPECT_NEAR(found.center().x(), area.center().x(), margin);
            break;
        }
        // Capitals stand on the baseline, one ascent below the top of the line.
        const int baseline = (box.top + m_document.fonts[font].ascent) / 100;
        // Capitals have no descender, so the lowest row of ink is the baseline. That row is the
        // box top plus the font's ascent, converted to pixels and allowed 2 pixels either way.
        EXPECT_NEAR(found.bottom(), baseline, 2);
    }
}

TEST_F(RasterDeviceTest, ClippedTextStaysInItsBox) {
    const std::uint16_t font = addFont(m_document, 12);
    // The box is 100 pixels wide, far narrower than twelve capitals at 12 pt. The text can
    // therefore only stay inside it when it is clipped.
    const Box box{20000, 100000, 10000, 6000};
    for (const bool clipped : {true, false}) {
        SCOPED_TRACE(clipped ? "clipped" : "auto-sized");
        m_document.pages.clear();
        addPage(m_document).text(box, QStringLiteral("HHHHHHHHHHHH"), font, HAlign::Left, clipped);
        const QImage image = draw();
        // The band starts one pixel right of the box, has the box's height, and is 1000 pixels
        // wide. Clipped text must leave it empty; unclipped text runs on into it.
        const QRect beyond(pixels(box).right() + 1, pixels(box).top(), 1000, pixels(box).height());
        EXPECT_EQ(ink(image, beyond).isEmpty(), clipped);
    }
}

TEST_F(RasterDeviceTest, StoredLinesStackOneLineHeightApart) {
    const std::uint16_t font = addFont(m_document, 12);
    const Micrometres lineHeight = m_document.fonts[font].lineHeight;
    // The box is three line heights tall for "HHH", an empty line, then "HHH". Each line is
    // expected in its own band, one line height below the last.
    const Box box{20000, 100000, 50000, 3 * lineHeight};
    addPage(m_document).text(box, QStringLiteral("HHH\n\nHHH"), font);
    const QImage image = draw();

    // Band n starts n line heights below the box top, spans the box's width, and is one line
    // height tall, all converted to pixels.
    const auto band = [&](int line) {
        return QRect(box.left / 100, (box.top + line * lineHeight) / 100, box.width / 100,
                     lineHeight / 100);
    };
    EXPECT_FALSE(ink(image, band(0)).isEmpty());
    EXPECT_TRUE(ink(image, band(1)).isEmpty()) << "the empty line stays empty";
    EXPECT_FALSE(ink(image, band(2)).isEmpty());
}

TEST_F(RasterDeviceTest, TextTakesItsColour) {
    const std::uint16_t font = addFont(m_document, 20, true);
    addPage(m_document)
        .text({20000, 20000, 100000, 10000}, QStringLiteral("HHH"), font)
        .page()
        .texts.front()
        .colour = Red;
    const QImage image = draw();
    int red = 0;
    // This scans the text box's pixels (x 200–1199, y 200–299) for pixels exactly Red.
    // Anti-aliased edges are blends and don't count, so more than 100 matches shows the glyph
    // interiors took the colour.
    for (int y = 200; y < 300; ++y) {
        for (int x = 200; x < 1200; ++x)
            red += image.pixel(x, y) == Red ? 1 : 0;
    }
    EXPECT_GT(red, 100);
}

} // namespace
} // namespace reportengine

#include "reportengine/render/ShapedTextCache.h"
#include "HandMadeDocument.h"
#include "TestApplication.h"

#include <QImage>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

QImage deviceAt(int dpi) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

// Width of the line in µm when drawn at `dpi`.
double widthAt(const std::vector<FontSpec>& fonts, std::uint16_t font, const QString& text,
               int dpi) {
    ShapedTextCache cache(fonts);
    cache.setDevice(deviceAt(dpi));
    return cache.line(font, text).width * 25400 / dpi;
}

// A line is as wide on a small preview as on paper, so a text that fits its box on paper is
// not clipped on screen (whole-pixel advances at a coarse resolution would widen it).
TEST(ShapedTextCache, LineWidthDoesNotDependOnTheResolution) {
    testing::requireApplication();
    Document document;
    const std::uint16_t body = testing::addFont(document, 7.5);
    const std::uint16_t heading = testing::addFont(document, 9, true);
    const struct {
        std::uint16_t font;
        QString text;
    } lines[] = {{body, QStringLiteral("2024-03-14")},
                 {body, QStringLiteral("Spoldzielnia Mleko-Mieso")},
                 {heading, QStringLiteral("Horário da Expedição")}};
    for (const auto& line : lines) {
        const double onPaper = widthAt(document.fonts, line.font, line.text, 1200);
        ASSERT_GT(onPaper, 5000) << line.text.toStdString();
        for (const int dpi : {24, 54, 72, 96, 144, 300}) {
            EXPECT_NEAR(widthAt(document.fonts, line.font, line.text, dpi), onPaper,
                        onPaper * 0.002)
                << line.text.toStdString() << " at " << dpi << " dpi";
        }
    }
}

TEST(ShapedTextCache, GlyphsMoveWithTheResolution) {
    testing::requireApplication();
    Document document;
    const std::uint16_t font = testing::addFont(document, 10);
    ShapedTextCache cache(document.fonts);
    cache.setDevice(deviceAt(1200));
    const QList<QPointF> fine =
        cache.line(font, QStringLiteral("Câmara")).glyphRuns.front().positions();
    cache.setDevice(deviceAt(96));
    const QList<QPointF> coarse =
        cache.line(font, QStringLiteral("Câmara")).glyphRuns.front().positions();
    ASSERT_EQ(fine.size(), coarse.size());
    for (int glyph = 0; glyph < fine.size(); ++glyph)
        EXPECT_NEAR(coarse[glyph].x(), fine[glyph].x() * 96 / 1200, 1e-6) << glyph;
}

} // namespace
} // namespace reportengine

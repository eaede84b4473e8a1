/*
 * Tests PlainTextShaper against QTextLayout, the full shaper, over three sizes, bold and italic on
 * and off, and a set of report lines. Both shapers shape the same text with the same font on a 1 ×
 * 1 image set to ShapingDpi. Their glyph runs, positions, width and ascent must then agree. A
 * second test gives lines the plain shaper must decline by answering with an empty optional.
 */
#include "reportengine/render/PlainTextShaper.h"
#include "TestApplication.h"
#include "reportengine/render/ShapedTextCache.h"

#include <QImage>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

QFont reportFont(double pointSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Both shapers receive this same font, so any difference comes from shaping and not from the
    // font.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The report's lines, kerned pairs among them, shape as the full shaper shapes them: the
// same glyphs at the same places, the same width.
TEST(PlainTextShaper, PlacesGlyphsAsTheFullShaper) {
    testing::requireApplication();
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    // Dots per meter are dots per inch divided by 0.0254 meters per inch; for example, 72 dpi
    // gives 2835.
    device.setDotsPerMeterX(qRound(ShapedTextCache::ShapingDpi / 0.0254));
    device.setDotsPerMeterY(qRound(ShapedTextCache::ShapingDpi / 0.0254));
    const QStringList lines = {
        QStringLiteral("Mapeamento Expedição Quartos"), QStringLiteral("Peso (kg) 1.234,567"),
        QStringLiteral("AVATAR Tõ Wa Yo LT P."),        QStringLiteral("  05/03/2026 14:30:00"),
        QStringLiteral("UE / CHINA / RUSSIA"),          QStringLiteral("ÁÉÍÓÚ çãõ ÿŒœ"),
        QStringLiteral("Página 12 de 4.269"),           QStringLiteral("x")};
    for (const double size : {8.0, 10.0, 14.0}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                const QFont font = reportFont(size, bold, italic);
                PlainTextShaper plain(font, &device);
                for (const QString& text : lines) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 pt%3%4")
                                     .arg(text)
                                     .arg(size)
                                     .arg(bold ? " bold" : "", italic ? " italic" : "")
                                     .toStdString());
                    QTextLayout layout(text, font, &device);
                    const QTextLine line = layoutLine(layout);
                    const QList<QGlyphRun> full = line.glyphRuns();
                    const std::optional<ShapedLine> shaped = plain.shape(text);
                    ASSERT_TRUE(shaped);
                    // Each line must come out of both shapers as a single glyph run, so the runs
                    // compare pair by pair.
                    ASSERT_EQ(full.size(), 1);
                    ASSERT_EQ(shaped->glyphRuns.size(), 1);
                    const QGlyphRun& mine = shaped->glyphRuns.front();
                    // The raw font and glyph indexes must be identical; positions and width may
                    // then differ by at most 0.01, while the ascent must be exactly equal.
                    EXPECT_EQ(mine.rawFont(), full.front().rawFont());
                    EXPECT_EQ(mine.glyphIndexes(), full.front().glyphIndexes());
                    const QList<QPointF> expected = full.front().positions();
                    const QList<QPointF> positions = mine.positions();
                    ASSERT_EQ(positions.size(), expected.size());
                    for (qsizetype at = 0; at < positions.size(); ++at) {
                        EXPECT_NEAR(positions[at].x(), expected[at].x(), 0.01) << at;
                        EXPECT_NEAR(positions[at].y(), expected[at].y(), 0.01) << at;
                    }
                    EXPECT_NEAR(shaped->width, line.naturalTextWidth(), 0.01);
                    EXPECT_DOUBLE_EQ(shaped->ascent, line.ascent());
                }
            }
        }
    }
}

// Lines it cannot vouch for go to the full shaper.
TEST(PlainTextShaper, LeavesOtherLinesToTheFullShaper) {
    testing::requireApplication();
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    PlainTextShaper plain(reportFont(8, false, false), &device);
    for (const QString& text : {QStringLiteral("cjk 日本語 fim"), QStringLiteral("trailing "),
                                QStringLiteral("tab\there"), QStringLiteral("ሰላም"), QString()}) {
        // Each of these is declined: letters the font lacks, a trailing space, a tab, another
        // script and the empty line.
        EXPECT_FALSE(plain.shape(text)) << text.toStdString();
    }
}

} // namespace
} // namespace reportengine

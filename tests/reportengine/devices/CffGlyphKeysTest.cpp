#include "reportengine/output/CffGlyphKeys.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

namespace reportengine::pdf {
namespace {

QByteArray bigEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int byte = bytes - 1; byte >= 0; --byte)
        out += char(value >> (8 * byte) & 0xff);
    return out;
}

// An INDEX of items, offsets one byte each.
QByteArray index(const QList<QByteArray>& items) {
    if (items.isEmpty())
        return bigEndian(0, 2);
    QByteArray offsets;
    QByteArray data;
    offsets += char(1);
    for (const QByteArray& item : items) {
        data += item;
        offsets += char(1 + data.size());
    }
    return bigEndian(quint32(items.size()), 2) + char(1) + offsets + data;
}

// A whole CFF program of `glyphs` empty glyphs, a CIDFont when `charset` is given; every
// offset of its Top DICT written as a five-byte number, so the DICT's size is known first.
QByteArray cffProgram(int glyphs, const QByteArray& charset) {
    const bool cidKeyed = !charset.isEmpty();
    const auto offset = [](qsizetype at) { return char(29) + bigEndian(quint32(at), 4); };
    const QByteArray ros = cidKeyed ? QByteArray("\x1c\x01\x87\x1c\x01\x88\x8b\x0c\x1e", 9)
                                    : QByteArray(); // Adobe Identity 0
    const qsizetype dictSize = ros.size() + 2 * 6;
    const QByteArray header("\x01\x00\x04\x04", 4);
    const QByteArray names = index({"Test"});
    const qsizetype charStringsAt = header.size() + names.size() +
                                    index({QByteArray(dictSize, 0)}).size() +
                                    2 * index({}).size();     // strings and global subroutines
    QList<QByteArray> charStrings(glyphs, QByteArray(1, 14)); // endchar
    const QByteArray glyphData = index(charStrings);
    QByteArray dict = ros + offset(charStringsAt) + char(17);
    dict += cidKeyed ? offset(charStringsAt + glyphData.size()) + char(15) : offset(0) + char(15);
    return header + names + index({dict}) + index({}) + index({}) + glyphData + charset;
}

struct Case {
    const char* name;
    int glyphs;
    QByteArray charset;
    std::vector<quint16> cids; // by glyph
};

const Case cases[] = {
    {"format 0: a CID for each glyph",
     4,
     QByteArray("\x00\x00\x07\x01\x2c\x00\x03", 7),
     {0, 7, 300, 3}},
    {"format 1: ranges of up to 256",
     5,
     QByteArray("\x01\x00\x0a\x01\x01\xf4\x01", 7),
     {0, 10, 11, 500, 501}},
    {"format 2: longer ranges", 4, QByteArray("\x02\x27\x10\x00\x02", 5), {0, 10000, 10001, 10002}},
};

TEST(CffGlyphKeys, ACidFontsGlyphsGoByTheCidsOfItsCharset) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CffGlyphKeys> keys = readCffGlyphKeys(cffProgram(c.glyphs, c.charset));
        ASSERT_TRUE(keys);
        EXPECT_TRUE(keys->cidKeyed);
        EXPECT_EQ(keys->cidOfGlyph, c.cids);
    }
}

TEST(CffGlyphKeys, AnyOtherFontsGlyphsGoByIndex) {
    const std::optional<CffGlyphKeys> keys = readCffGlyphKeys(cffProgram(3, {}));
    ASSERT_TRUE(keys);
    EXPECT_FALSE(keys->cidKeyed);
    EXPECT_TRUE(keys->cidOfGlyph.empty());
}

// A program cut short anywhere, or not a CFF program at all, is refused, never read past.
TEST(CffGlyphKeys, ATruncatedProgramIsRefused) {
    const QByteArray whole = cffProgram(4, cases[0].charset);
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(readCffGlyphKeys(whole.first(size))) << size;
    EXPECT_FALSE(readCffGlyphKeys(QByteArray("\x02\x00\x04\x04", 4) + whole.mid(4)));
}

} // namespace
} // namespace reportengine::pdf

/*
 * Builds a small CFF CIDFont program from the outlines Qt draws for chosen glyphs. Each glyph's
 * path, taken at a pixel size of 1000, becomes a Type 2 charstring, the charset gives each glyph
 * its CID, and one Font DICT with a Private DICT holding zero widths serves every glyph. The top
 * DICT writes its offsets as fixed five-byte numbers, so it is first measured with zero offsets,
 * the layout is worked out from that size, and it is then written again with the real offsets.
 */
#include "OutlineFont.h"

#include <QPainterPath>
#include <QPoint>

namespace reportengine::pdf {

namespace {

// Setting the pixel size to this value makes one pixel one font unit.
constexpr int UnitsPerEm = 1000; // CFF's default font matrix

// Type 2 charstring operators.
constexpr char RLineTo = 5;
constexpr char RRCurveTo = 8;
constexpr char EndChar = 14;
constexpr char RMoveTo = 21;
// DICT operators; the CIDFont ones follow the escape.
constexpr char Charset = 15;
constexpr char CharStrings = 17;
constexpr char Private = 18;
constexpr char DefaultWidthX = 20;
constexpr char NominalWidthX = 21;
constexpr char Escape = 12;
constexpr char RegistryOrderingSupplement = 30;
constexpr char CidCount = 34;
constexpr char FdArray = 36;
constexpr char FdSelect = 37;
// The String INDEX holds these two, the first strings after CFF's 391 standard ones.
constexpr int Adobe = 391;
constexpr int Identity = 392;

// Writes the low `bytes` bytes, most significant first: 0x1234 with 2 bytes gives 0x12 0x34.
void appendBigEndian(QByteArray& out, quint32 value, int bytes) {
    for (int byte = bytes - 1; byte >= 0; --byte)
        out += char(value >> (8 * byte) & 0xff);
}

// A whole number as charstrings and DICTs write it, in as few bytes as it takes.
void appendNumber(QByteArray& out, int value) {
    // One byte: 100 is written as 239.
    if (value >= -107 && value <= 107) {
        out += char(value + 139);
    } else if (value >= 108 && value <= 1131) {
        out += char(((value - 108) >> 8) + 247);
        out += char((value - 108) & 0xff);
    } else if (value >= -1131 && value <= -108) {
        // Mirror of the positive case: -500 gives 252, then 136.
        out += char(((-value - 108) >> 8) + 251);
        out += char((-value - 108) & 0xff);
    } else {
        // Anything larger takes operator 28 and a 16-bit value, clamped to that range.
        out += char(28);
        appendBigEndian(out, quint16(qint16(qBound(-32768, value, 32767))), 2);
    }
}

// A number of a DICT always five bytes long, so that the DICT's size is known before the
// offsets it holds.
void appendFixedNumber(QByteArray& out, qsizetype value) {
    out += char(29);
    appendBigEndian(out, quint32(value), 4);
}

// A 2-byte count, an offset size of 4 always, then offsets from 1: items of 3 and 5 bytes give
// offsets 1, 4, 9. An empty INDEX is its zero count alone.
QByteArray index(const std::vector<QByteArray>& items) {
    QByteArray out;
    appendBigEndian(out, quint32(items.size()), 2);
    if (items.empty())
        return out;
    out += char(4);
    quint32 offset = 1;
    appendBigEndian(out, offset, 4);
    for (const QByteArray& item : items) {
        offset += quint32(item.size());
        appendBigEndian(out, offset, 4);
    }
    for (const QByteArray& item : items)
        out += item;
    return out;
}

// The outline as a Type 2 charstring: each point a move from the last, y upwards, in whole
// thousandths of the em.
QByteArray charString(const QPainterPath& outline) {
    QByteArray out;
    QPoint pen;
    const auto moveTo = [&](const QPointF& point) {
        // Qt's y runs down and CFF's up, hence the negation; rounding keeps whole units, and each
        // delta is taken from the rounded pen, so rounding errors do not add up.
        const QPoint to(qRound(point.x()), qRound(-point.y()));
        appendNumber(out, to.x() - pen.x());
        appendNumber(out, to.y() - pen.y());
        pen = to;
    };
    for (int at = 0; at < outline.elementCount(); ++at) {
        const QPainterPath::Element element = outline.elementAt(at);
        if (element.isMoveTo()) {
            moveTo(element);
            out += RMoveTo;
        } else if (element.isLineTo()) {
            moveTo(element);
            out += RLineTo;
        } else if (element.isCurveTo() && at + 2 < outline.elementCount()) {
            for (int point = 0; point < 3; ++point)
                moveTo(outline.elementAt(at + point));
            out += RRCurveTo;
            at += 2;
        }
    }
    // No width operand comes before the first operator, so readers use defaultWidthX, which is 0
    // here.
    return out + EndChar;
}

QByteArray escaped(char op) {
    return QByteArray(1, Escape) + op;
}

// The ROS entry (Adobe, Identity, 0) makes this a CIDFont. Every count and offset is written in
// fixed width, so the DICT's size does not depend on the values passed.
QByteArray topDict(qsizetype glyphCount, qsizetype charset, qsizetype fdSelect,
                   qsizetype charStrings, qsizetype fdArray) {
    QByteArray dict;
    appendNumber(dict, Adobe);
    appendNumber(dict, Identity);
    appendNumber(dict, 0);
    dict += escaped(RegistryOrderingSupplement);
    appendFixedNumber(dict, glyphCount);
    dict += escaped(CidCount);
    appendFixedNumber(dict, charset);
    dict += Charset;
    appendFixedNumber(dict, charStrings);
    dict += CharStrings;
    appendFixedNumber(dict, fdArray);
    dict += escaped(FdArray);
    appendFixedNumber(dict, fdSelect);
    dict += escaped(FdSelect);
    return dict;
}

} // namespace

QByteArray outlineCffProgram(const QRawFont& face, const std::vector<OutlineGlyph>& glyphs,
                             const QByteArray& name) {
    QRawFont inThousandths(face);
    inThousandths.setPixelSize(UnitsPerEm);
    // glyphCount includes .notdef at glyph 0, whose charstring is endchar alone: 3 glyphs give 4.
    const qsizetype glyphCount = qsizetype(glyphs.size()) + 1; // .notdef first
    std::vector<QByteArray> outlines{QByteArray(1, EndChar)};
    QByteArray charset(1, '\0'); // format 0: the CID of every glyph after .notdef
    for (const OutlineGlyph& glyph : glyphs) {
        outlines.push_back(charString(inThousandths.pathForGlyph(glyph.glyph)));
        appendBigEndian(charset, glyph.cid, 2);
    }
    // Format 3: one range from glyph 0 with Font DICT 0, then a sentinel equal to glyphCount.
    QByteArray fdSelect(1, 3); // format 3: one range, every glyph in the one Font DICT
    appendBigEndian(fdSelect, 1, 2);
    appendBigEndian(fdSelect, 0, 2);
    fdSelect += '\0';
    appendBigEndian(fdSelect, quint32(glyphCount), 2);
    QByteArray privateDict;
    appendNumber(privateDict, 0);
    privateDict += DefaultWidthX;
    appendNumber(privateDict, 0);
    privateDict += NominalWidthX;

    // Version 1.0, a 4-byte header, and 4-byte offsets.
    const QByteArray header("\x01\x00\x04\x04", 4);
    const QByteArray names = index({name});
    const QByteArray strings = index({"Adobe", "Identity"});
    const QByteArray globalSubroutines = index({});
    const QByteArray charStrings = index(outlines);
    // Because every offset in the top DICT is fixed width, its size with zeros equals its size
    // with the real offsets, so this sum is where the charset will land.
    const qsizetype charsetAt = header.size() + names.size() +
                                index({topDict(0, 0, 0, 0, 0)}).size() + strings.size() +
                                globalSubroutines.size();
    const qsizetype fdSelectAt = charsetAt + charset.size();
    const qsizetype charStringsAt = fdSelectAt + fdSelect.size();
    const qsizetype fdArrayAt = charStringsAt + charStrings.size();
    const auto fontDict = [&privateDict](qsizetype privateAt) {
        QByteArray dict;
        appendFixedNumber(dict, privateDict.size());
        appendFixedNumber(dict, privateAt);
        return dict + Private;
    };
    // The Private DICT follows the FDArray INDEX, which is measured with a zero offset for the
    // same reason.
    const qsizetype privateAt = fdArrayAt + index({fontDict(0)}).size();
    // The order of the parts must match the offsets computed above.
    return header + names +
           index({topDict(glyphCount, charsetAt, fdSelectAt, charStringsAt, fdArrayAt)}) + strings +
           globalSubroutines + charset + fdSelect + charStrings + index({fontDict(privateAt)}) +
           privateDict;
}

} // namespace reportengine::pdf

/*
 * Reads a CFF font table just far enough to tell whether it is CID-keyed and, if so, the CID of
 * each glyph. Reading goes from the header through the Name and Top DICT INDEXes to the single Top
 * DICT, whose operands locate the CharStrings INDEX, which gives the glyph count, and the charset.
 * Any malformed structure or read past the table's end yields no result.
 */
#include "CffGlyphKeys.h"

namespace reportengine::pdf {

namespace {

// Top DICT operators this reader needs.
constexpr int CharsetOperator = 15;
constexpr int CharStringsOperator = 17;
constexpr int EscapedOperator = 12;
// The escaped operator 12 30 (ROS), in the form readTopDict builds at its escape step.
constexpr int RegistryOrderingSupplement = 0x0c00 | 30;

// Reads big-endian numbers off the table; every read past its end fails the whole reading.
class Reader {
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}

    bool seek(qint64 at) {
        m_at = at;
        return at >= 0 && at <= m_data.size();
    }
    qint64 at() const { return m_at; }

    // Reads 1 to 4 bytes big-endian, so 0x01 0x02 read as two bytes gives 258; a failed read
    // leaves the position unmoved.
    std::optional<quint32> number(int bytes) {
        if (bytes < 1 || bytes > 4 || m_at + bytes > m_data.size())
            return std::nullopt;
        quint32 value = 0;
        for (int byte = 0; byte < bytes; ++byte)
            value = value << 8 | quint8(m_data[m_at++]);
        return value;
    }

private:
    QByteArrayView m_data;
    qint64 m_at = 0;
};

// An INDEX: where each of its items lies in the table; the reader left just past it.
struct Item {
    qint64 start = 0;
    qint64 end = 0;
};

// With a count of 0 the INDEX is just its two count bytes and an empty list comes back; an offset
// size outside 1 to 4, a zero offset or a decreasing one fails.
std::optional<std::vector<Item>> readIndex(Reader& reader) {
    const std::optional<quint32> count = reader.number(2);
    if (!count)
        return std::nullopt;
    std::vector<Item> items;
    if (*count == 0)
        return items;
    const std::optional<quint32> offsetSize = reader.number(1);
    if (!offsetSize)
        return std::nullopt;
    std::vector<quint32> offsets;
    for (quint32 index = 0; index <= *count; ++index) {
        const std::optional<quint32> offset = reader.number(int(*offsetSize));
        if (!offset || *offset == 0 || (index > 0 && *offset < offsets.back()))
            return std::nullopt;
        offsets.push_back(*offset);
    }
    // Offsets count from the byte before the items' data.
    const qint64 base = reader.at() - 1;
    // Example: offsets 1, 4, 6 give the items [base+1, base+4) and [base+4, base+6).
    for (quint32 index = 0; index < *count; ++index)
        items.push_back({base + offsets[index], base + offsets[index + 1]});
    // Leaves the reader past the data so that the next INDEX follows, and keeps every item's end
    // within the table.
    if (!reader.seek(base + offsets.back()))
        return std::nullopt;
    return items;
}

struct TopDict {
    bool cidKeyed = false;
    qint64 charset = 0;
    // Stays -1 while no CharStrings operator is seen, so the later seek fails.
    qint64 charStrings = -1;
};

// The operators of the Top DICT this reader needs, with the last number before each.
std::optional<TopDict> readTopDict(QByteArrayView cff, Item item) {
    TopDict dict;
    // Limiting the view to the dict's end keeps operand reads inside it; readIndex's final seek
    // keeps that end within the table.
    Reader reader(cff.first(item.end));
    if (!reader.seek(item.start))
        return std::nullopt;
    qint64 operand = 0;
    while (reader.at() < item.end) {
        // The loop condition leaves at least one byte, so this read succeeds.
        const quint32 b0 = *reader.number(1);
        std::optional<quint32> more;
        if (b0 <= 21) {
            int op = int(b0);
            if (b0 == EscapedOperator) {
                if (!(more = reader.number(1)))
                    return std::nullopt;
                op = 0x0c00 | int(*more);
            }
            if (op == RegistryOrderingSupplement)
                dict.cidKeyed = true;
            else if (op == CharsetOperator)
                dict.charset = operand;
            else if (op == CharStringsOperator)
                dict.charStrings = operand;
        } else if (b0 == 28 || b0 == 29) {
            if (!(more = reader.number(b0 == 28 ? 2 : 4)))
                return std::nullopt;
            operand = b0 == 28 ? qint16(*more) : qint32(*more);
        } else if (b0 == 30) { // a real, nibbles up to the one that ends it
            do {
                if (!(more = reader.number(1)))
                    return std::nullopt;
            } while ((*more & 0x0f) != 0x0f && (*more >> 4) != 0x0f);
            operand = 0;
        } else if (b0 >= 32 && b0 <= 246) {
            // One byte: 32 gives -107, 139 gives 0, 246 gives 107.
            operand = qint64(b0) - 139;
        } else if (b0 >= 247 && b0 <= 254) {
            if (!(more = reader.number(1)))
                return std::nullopt;
            // Two bytes: 247 0 gives 108, 250 255 gives 1131, 251 0 gives -108.
            const qint64 magnitude = (qint64(b0) - (b0 < 251 ? 247 : 251)) * 256 + *more + 108;
            operand = b0 < 251 ? magnitude : -magnitude;
        } else {
            return std::nullopt; // reserved
        }
    }
    return dict;
}

// The charset: the CID of each glyph after the first (.notdef, CID 0), as a list or as ranges.
std::optional<std::vector<quint16>> readCharset(Reader& reader, quint32 glyphCount) {
    const std::optional<quint32> format = reader.number(1);
    if (!format || *format > 2)
        return std::nullopt;
    std::vector<quint16> cids{0};
    while (cids.size() < glyphCount) {
        const std::optional<quint32> first = reader.number(2);
        if (!first)
            return std::nullopt;
        if (*format == 0) {
            cids.push_back(quint16(*first));
            continue;
        }
        const std::optional<quint32> left = reader.number(*format == 1 ? 1 : 2);
        if (!left)
            return std::nullopt;
        for (quint32 cid = *first; cid <= *first + *left && cids.size() < glyphCount; ++cid)
            cids.push_back(quint16(cid));
    }
    return cids;
}

} // namespace

std::optional<CffGlyphKeys> readCffGlyphKeys(QByteArrayView cff) {
    Reader reader(cff);
    const std::optional<quint32> major = reader.number(1);
    reader.number(1);
    const std::optional<quint32> headerSize = reader.number(1);
    // A missing major version also fails, since an empty optional never equals 1.
    if (major != 1u || !headerSize || !reader.seek(*headerSize))
        return std::nullopt;
    const auto names = readIndex(reader);
    const auto topDicts = names ? readIndex(reader) : std::nullopt;
    if (!topDicts || topDicts->size() != 1)
        return std::nullopt;
    const std::optional<TopDict> top = readTopDict(cff, topDicts->front());
    if (!top || !reader.seek(top->charStrings))
        return std::nullopt;
    const auto charStrings = readIndex(reader);
    if (!charStrings || charStrings->empty())
        return std::nullopt;
    CffGlyphKeys keys;
    keys.cidKeyed = top->cidKeyed;
    // A non-CID font keeps cidOfGlyph empty and needs no charset.
    if (!keys.cidKeyed)
        return keys;
    // A CIDFont's charset is always its own, never one of the predefined ones (offsets 0 to 2).
    if (top->charset <= 2 || !reader.seek(top->charset))
        return std::nullopt;
    std::optional<std::vector<quint16>> cids = readCharset(reader, quint32(charStrings->size()));
    if (!cids)
        return std::nullopt;
    keys.cidOfGlyph = std::move(*cids);
    return keys;
}

} // namespace reportengine::pdf

#include "PdfFont.h"

#include "Deflater.h"
#include "FontSubset.h"
#include "PdfFile.h"

#include <QtEndian>
#include <cmath>

namespace reportengine::pdf {

namespace {

constexpr int CodesPerBlock = 100; // the most a CMap takes between begin and end

quint16 bigEndian16(const QByteArray& table, qsizetype at) {
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

qint16 signed16(const QByteArray& table, qsizetype at) {
    return qint16(bigEndian16(table, at));
}

// A number as short as two decimals allow: "556", "12.5".
QByteArray number(double value) {
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArrayLiteral("0") : text;
}

QByteArray hex16(quint32 value) {
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Hex(const QString& text) {
    QByteArray hex;
    for (const QChar letter : text)
        hex += hex16(letter.unicode());
    return hex;
}

// The face's PostScript-like name, as a font of the PDF is named: "LiberationSans-Bold".
QByteArray postScriptName(const QRawFont& face) {
    QString name = face.familyName().remove(u' ');
    const QString style = face.styleName().remove(u' ');
    if (!style.isEmpty() && style != QLatin1String("Regular"))
        name += u'-' + style;
    QByteArray ascii;
    for (const QChar letter : name) {
        if (letter.unicode() > 32 && letter.unicode() < 127 &&
            !QByteArrayView("()<>[]{}/%#").contains(char(letter.unicode())))
            ascii += char(letter.unicode());
    }
    return ascii.isEmpty() ? QByteArrayLiteral("Font") : ascii;
}

} // namespace

PdfFont::PdfFont(const QRawFont& face, int resource, int object)
    : m_face(face), m_resourceName("F" + QByteArray::number(resource)), m_object(object),
      m_postScriptName(postScriptName(face)),
      m_codeOfGlyph(bigEndian16(face.fontTable("maxp"), 4), 0) {}

std::uint16_t PdfFont::code(quint32 glyph, const QString& line) {
    if (glyph >= m_codeOfGlyph.size())
        m_codeOfGlyph.resize(glyph + 1, 0);
    std::uint16_t& code = m_codeOfGlyph[glyph];
    if (code != 0)
        return code;
    QPointF advance;
    m_face.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
    m_glyphs.push_back(glyph);
    m_letters.push_back(lettersOf(glyph, line));
    m_widths.push_back(std::round(advance.x() / m_face.pixelSize() * 100000) / 100);
    code = std::uint16_t(m_glyphs.size());
    return code;
}

// The letter of the line that the face draws with this glyph; texts are shaped without
// ligatures in the report's fonts, so one glyph stands for one letter.
QString PdfFont::lettersOf(quint32 glyph, const QString& line) const {
    for (qsizetype at = 0; at < line.size(); ++at) {
        const qsizetype length = line[at].isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
        const QString letter = line.mid(at, length);
        const QList<quint32> glyphs = m_face.glyphIndexesForString(letter);
        if (glyphs.size() == 1 && glyphs.front() == glyph)
            return letter;
        at += length - 1;
    }
    return {};
}

// Six capitals that tell this subset apart from other subsets of the same face.
QByteArray PdfFont::subsetName() const {
    size_t hash = qHash(m_postScriptName);
    for (const quint32 glyph : m_glyphs)
        hash = hash * 31 + glyph;
    QByteArray tag;
    for (int letter = 0; letter < 6; ++letter, hash /= 26)
        tag += char('A' + hash % 26);
    return tag + '+' + m_postScriptName;
}

QByteArray PdfFont::widthsArray() const {
    QByteArray widths = "[1[";
    for (const double width : m_widths)
        widths += number(width) + ' ';
    widths.chop(1);
    return widths + "]]";
}

QByteArray PdfFont::toUnicode() const {
    QByteArray map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                     "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<std::uint16_t> known;
    for (std::size_t index = 0; index < m_letters.size(); ++index) {
        if (!m_letters[index].isEmpty())
            known.push_back(std::uint16_t(index + 1));
    }
    for (std::size_t first = 0; first < known.size(); first += CodesPerBlock) {
        const std::size_t last = std::min(known.size(), first + CodesPerBlock);
        map += QByteArray::number(qsizetype(last - first)) + " beginbfchar\n";
        for (std::size_t at = first; at < last; ++at)
            map += '<' + hex16(known[at]) + "><" + utf16Hex(m_letters[known[at] - 1]) + ">\n";
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

QByteArray PdfFont::descriptor(const QByteArray& name, int program) const {
    const QByteArray head = m_face.fontTable("head");
    const QByteArray post = m_face.fontTable("post");
    const QByteArray os2 = m_face.fontTable("OS/2");
    const double unitsPerEm = qMax<quint16>(1, bigEndian16(head, 18));
    const auto scaled = [unitsPerEm](double units) { return number(units * 1000 / unitsPerEm); };
    const double italicAngle = signed16(post, 4) + bigEndian16(post, 6) / 65536.0;
    const double ascent = m_face.ascent() / m_face.pixelSize() * 1000;
    const double descent = -m_face.descent() / m_face.pixelSize() * 1000;
    const double capHeight =
        bigEndian16(os2, 0) >= 2 ? signed16(os2, 88) * 1000 / unitsPerEm : ascent;
    // Symbolic: the glyphs are named by code, not by a standard encoding.
    const int flags = 4 | (italicAngle != 0 ? 64 : 0);
    return "<</Type/FontDescriptor/FontName/" + name + "/Flags " + QByteArray::number(flags) +
           "/FontBBox[" + scaled(signed16(head, 36)) + ' ' + scaled(signed16(head, 38)) + ' ' +
           scaled(signed16(head, 40)) + ' ' + scaled(signed16(head, 42)) + "]/ItalicAngle " +
           number(italicAngle) + "/Ascent " + number(ascent) + "/Descent " + number(descent) +
           "/CapHeight " + number(capHeight) + "/StemV 80/FontFile2 " +
           QByteArray::number(program) + " 0 R>>";
}

bool PdfFont::write(PdfFile& file, Deflater& deflater) const {
    const std::optional<FontSubset> subset = cutSubset(m_face, m_glyphs);
    if (!subset)
        return false;
    const int descendant = file.reserve();
    const int descriptorObject = file.reserve();
    const int program = file.reserve();
    const int codeMap = file.reserve();
    const int letters = file.reserve();
    const QByteArray name = subsetName();
    const QByteArray reference = " 0 R";

    file.writeObject(m_object, "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                                   "/Encoding/Identity-H/DescendantFonts[" +
                                   QByteArray::number(descendant) + reference + "]/ToUnicode " +
                                   QByteArray::number(letters) + reference + ">>");
    file.writeObject(descendant,
                     "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                         "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                         "/FontDescriptor " +
                         QByteArray::number(descriptorObject) + reference + "/W " + widthsArray() +
                         "/CIDToGIDMap " + QByteArray::number(codeMap) + reference + ">>");
    file.writeObject(descriptorObject, descriptor(name, program));
    file.writeStream(program,
                     "/Filter/FlateDecode/Length1 " + QByteArray::number(subset->program.size()),
                     deflater.deflate(subset->program));
    // Code 0 is never shown; it keeps the subset's empty glyph.
    QByteArray glyphOfCode(qsizetype(2 * (subset->newGlyphs.size() + 1)), '\0');
    for (std::size_t index = 0; index < subset->newGlyphs.size(); ++index)
        qToBigEndian<quint16>(quint16(subset->newGlyphs[index]),
                              glyphOfCode.data() + 2 * (index + 1));
    file.writeStream(codeMap, "/Filter/FlateDecode", deflater.deflate(glyphOfCode));
    file.writeStream(letters, "/Filter/FlateDecode", deflater.deflate(toUnicode()));
    return true;
}

} // namespace reportengine::pdf

/*
 * Builds one embedded PDF font from a QRawFont in two phases. While pages are drawn, shown() gives
 * each glyph a code and a width on its first use and records the letter it stands for.
 * m_useOfGlyph maps each glyph to its position in m_used plus one. After every page, write() cuts
 * a subset, which is a CFF or TrueType cut or, failing that, an outline CFF program. It then
 * writes the Type0 font under the object number reserved for it, its CIDFont, the descriptor, the
 * program stream, the ToUnicode CMap and, for TrueType only, the CIDToGIDMap. Glyphs first seen
 * after write() would never reach the file.
 */
#include "PdfFont.h"

#include "Deflater.h"
#include "FontSubset.h"
#include "OutlineFont.h"
#include "PdfFile.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace reportengine::pdf {

namespace {

// toUnicode() splits the letters into blocks of this size: for example, 250 letters go out as
// blocks of 100, 100 and 50.
constexpr int CodesPerBlock = 100; // the most a CMap takes between begin and end

// A missing or too-short table reads as 0 instead of past its end, so every table field below has
// 0 as its fallback.
quint16 bigEndian16(const QByteArray& table, qsizetype at) {
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
}

qint16 signed16(const QByteArray& table, qsizetype at) {
    return qint16(bigEndian16(table, at));
}

// A number as short as two decimals allow: "556", "12.5".
QByteArray number(double value) {
    // Two decimals, then the zeros and the point trimmed: "-0.00" becomes "-0" and is then written
    // as "0".
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArrayLiteral("0") : text;
}

// Codes and UTF-16 units are at most 0xFFFF, so each gives exactly four digits: 0x41 gives "0041".
QByteArray hex16(quint32 value) {
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

// A letter outside the BMP goes out as its two surrogate units, eight digits in all, which
// ToUnicode reads as UTF-16BE.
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
    // Only printable ASCII is kept, without the characters that end or escape a PDF name; a name
    // left empty becomes "Font".
    for (const QChar letter : name) {
        if (letter.unicode() > 32 && letter.unicode() < 127 &&
            !QByteArrayView("()<>[]{}/%#").contains(char(letter.unicode())))
            ascii += char(letter.unicode());
    }
    return ascii.isEmpty() ? QByteArrayLiteral("Font") : ascii;
}

// Empty when the face has no "CFF " table, which is how a TrueType or Type 1 face is told apart;
// otherwise it is whatever readCffGlyphKeys reads.
std::optional<CffGlyphKeys> cffKeysOf(const QRawFont& face) {
    const QByteArray cff = face.fontTable("CFF ");
    return cff.isEmpty() ? std::nullopt : readCffGlyphKeys(cff);
}

} // namespace

// m_useOfGlyph starts at maxp's glyph count (offset 4), or 0 without maxp; shown() grows it for
// any higher index.
PdfFont::PdfFont(const QRawFont& face, int resource, int object)
    : m_face(face), m_resourceName("F" + QByteArray::number(resource)), m_object(object),
      m_postScriptName(postScriptName(face)), m_cff(cffKeysOf(face)),
      m_useOfGlyph(bigEndian16(face.fontTable("maxp"), 4), 0) {}

// Only a glyph's first use measures it and gives it a code; every later call returns the stored
// Shown. A stored use of 0 means unused, so the index is kept plus one.
PdfFont::Shown PdfFont::shown(quint32 glyph, const QString& line) {
    if (glyph >= m_useOfGlyph.size())
        m_useOfGlyph.resize(glyph + 1, 0);
    std::uint32_t& use = m_useOfGlyph[glyph];
    if (use == 0) {
        QPointF advance;
        m_face.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
        // Thousandths of the size, rounded to hundredths: an advance of 11.123 px at 20 px gives
        // 55615 / 100 = 556.15.
        const double width = std::round(advance.x() / m_face.pixelSize() * 100000) / 100;
        // codeOf is called before push_back, so with no CFF keys the first glyph gets code 1, the
        // second 2, and so on.
        m_used.push_back({glyph, {codeOf(glyph), width}, lettersOf(glyph, line)});
        use = std::uint32_t(m_used.size());
    }
    return m_used[use - 1].shown;
}

// Called before the glyph joins the used ones.
std::uint16_t PdfFont::codeOf(quint32 glyph) const {
    // The count plus one leaves code 0 free for the subset's empty glyph, which the CIDToGIDMap
    // keeps.
    if (!m_cff)
        return std::uint16_t(m_used.size() + 1);
    // A font that is not CID-keyed keeps glyph indexes in its subset, so the index is the code.
    if (!m_cff->cidKeyed)
        return std::uint16_t(glyph);
    // A glyph past the CID table falls back to CID 0, the .notdef.
    return glyph < m_cff->cidOfGlyph.size() ? m_cff->cidOfGlyph[glyph] : 0;
}

// The letter of the line that the face draws with this glyph; texts are shaped without
// ligatures in the report's fonts, so one glyph stands for one letter.
QString PdfFont::lettersOf(quint32 glyph, const QString& line) const {
    // A surrogate pair counts as one letter. The first letter that shapes alone to exactly this
    // glyph wins; when none does, the result is empty and toUnicode() leaves the code out.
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
    // Mixes the name with the glyphs in first-use order, then takes six base-26 digits of the hash
    // as capitals. The same glyphs used in the same order give the same tag.
    size_t hash = qHash(m_postScriptName);
    for (const Used& used : m_used)
        hash = hash * 31 + used.glyph;
    QByteArray tag;
    for (int letter = 0; letter < 6; ++letter, hash /= 26)
        tag += char('A' + hash % 26);
    return tag + '+' + m_postScriptName;
}

std::vector<quint32> PdfFont::usedGlyphs() const {
    std::vector<quint32> glyphs;
    glyphs.reserve(m_used.size());
    for (const Used& used : m_used)
        glyphs.push_back(used.glyph);
    return glyphs;
}

// The widths by code, each run of consecutive codes in one array: "[1[556 278 ...]]".
QByteArray PdfFont::widthsArray() const {
    // Sorted by code, because CIDs or glyph indexes need not rise in order of use. Codes 1, 2, 3
    // and 7 give "[1[w w w]7[w]]"; no glyphs gives "[]".
    std::vector<const Used*> byCode;
    for (const Used& used : m_used)
        byCode.push_back(&used);
    std::sort(byCode.begin(), byCode.end(),
              [](const Used* a, const Used* b) { return a->shown.code < b->shown.code; });
    QByteArray widths = "[";
    for (std::size_t at = 0; at < byCode.size(); ++at) {
        const bool followsLast = at > 0 && byCode[at]->shown.code == byCode[at - 1]->shown.code + 1;
        if (!followsLast)
            widths += (at > 0 ? "]" : "") + QByteArray::number(byCode[at]->shown.code) + '[';
        else
            widths += ' ';
        widths += number(byCode[at]->shown.width);
    }
    return widths + (byCode.empty() ? "]" : "]]");
}

QByteArray PdfFont::toUnicode() const {
    QByteArray map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                     "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    // Glyphs without a known letter get no entry, so copying their text yields nothing for them.
    std::vector<const Used*> known;
    for (const Used& used : m_used) {
        if (!used.letters.isEmpty())
            known.push_back(&used);
    }
    std::sort(known.begin(), known.end(),
              [](const Used* a, const Used* b) { return a->shown.code < b->shown.code; });
    // Every block states its own count before beginbfchar, as the CMap syntax needs.
    for (std::size_t first = 0; first < known.size(); first += CodesPerBlock) {
        const std::size_t last = std::min(known.size(), first + CodesPerBlock);
        map += QByteArray::number(qsizetype(last - first)) + " beginbfchar\n";
        for (std::size_t at = first; at < last; ++at)
            map += '<' + hex16(known[at]->shown.code) + "><" + utf16Hex(known[at]->letters) + ">\n";
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

// The box every glyph of the face fits in, in thousandths of the em: the face's own, or for a
// face without TrueType tables (a Type 1 font) the box of the glyphs the pages show.
QByteArray PdfFont::fontBox() const {
    // Reads unitsPerEm from offset 18 and xMin, yMin, xMax and yMax from offsets 36 to 42, then
    // scales them: with 2048 units, an xMax of 2048 becomes 1000.
    const QByteArray head = m_face.fontTable("head");
    QRectF box;
    if (!head.isEmpty()) {
        const double unitsPerEm = qMax<quint16>(1, bigEndian16(head, 18));
        box.setCoords(signed16(head, 36), signed16(head, 38), signed16(head, 40),
                      signed16(head, 42));
        box = QRectF(box.topLeft() * 1000 / unitsPerEm, box.size() * 1000 / unitsPerEm);
    } else {
        // Qt's boxes grow downward, so each is flipped about the baseline: a glyph reaching 700
        // above the baseline and 200 below it spans y from -200 to 700.
        QRawFont inThousandths(m_face);
        inThousandths.setPixelSize(1000);
        for (const Used& used : m_used) {
            const QRectF glyph = inThousandths.boundingRect(used.glyph);
            box |= QRectF(glyph.left(), -glyph.bottom(), glyph.width(), glyph.height());
        }
    }
    return '[' + number(box.left()) + ' ' + number(box.top()) + ' ' + number(box.right()) + ' ' +
           number(box.bottom()) + ']';
}

// `program` names the stream of the font program: "/FontFile2 12 0 R".
QByteArray PdfFont::descriptor(const QByteArray& name, const QByteArray& program) const {
    // A missing table reads as zeros, which gives an angle of 0 and, through qMax, 1 unit per em.
    const QByteArray head = m_face.fontTable("head");
    const QByteArray post = m_face.fontTable("post");
    const QByteArray os2 = m_face.fontTable("OS/2");
    const double unitsPerEm = qMax<quint16>(1, bigEndian16(head, 18));
    // post's italic angle is a 16.16 fixed number: integer part at offset 4, fraction at offset 6.
    const double italicAngle = signed16(post, 4) + bigEndian16(post, 6) / 65536.0;
    const double ascent = m_face.ascent() / m_face.pixelSize() * 1000;
    const double descent = -m_face.descent() / m_face.pixelSize() * 1000;
    // sCapHeight exists only from OS/2 version 2 on; older or missing tables take the ascent
    // instead.
    const double capHeight =
        bigEndian16(os2, 0) >= 2 ? signed16(os2, 88) * 1000 / unitsPerEm : ascent;
    // Symbolic: the glyphs are named by code, not by a standard encoding.
    const int flags = 4 | (italicAngle != 0 ? 64 : 0);
    return "<</Type/FontDescriptor/FontName/" + name + "/Flags " + QByteArray::number(flags) +
           "/FontBBox" + fontBox() + "/ItalicAngle " + number(italicAngle) + "/Ascent " +
           number(ascent) + "/Descent " + number(descent) + "/CapHeight " + number(capHeight) +
           "/StemV 80" + program + ">>";
}

std::vector<OutlineGlyph> PdfFont::outlineGlyphs() const {
    std::vector<OutlineGlyph> glyphs;
    for (const Used& used : m_used) {
        // The outline program is keyed by code, so CFF faces keep their CIDs or indexes here too.
        if (used.shown.code != 0) // CID 0 is the .notdef the program has anyway
            glyphs.push_back({used.glyph, used.shown.code});
    }
    return glyphs;
}

void PdfFont::write(PdfFile& file, Deflater& deflater) const {
    // trueType holds only when a non-CFF face was cut. A CFF face whose cut fails also falls back
    // to the outline program, written as FontFile3 with CIDFontType0C.
    std::optional<FontSubset> subset = m_cff ? cutCffSubset(m_face, usedGlyphs(), m_cff->cidKeyed)
                                             : cutTrueTypeSubset(m_face, usedGlyphs());
    const bool trueType = subset && !m_cff;
    // A face whose own program cannot be cut goes as the outlines the pages show.
    if (!subset)
        subset = FontSubset{outlineCffProgram(m_face, outlineGlyphs(), m_postScriptName), {}};
    // Numbers are reserved first so that each object can name the others before they are written;
    // the code map exists only for TrueType.
    const int descendant = file.reserve();
    const int descriptorObject = file.reserve();
    const int program = file.reserve();
    const int letters = file.reserve();
    const int codeMap = trueType ? file.reserve() : 0;
    const QByteArray name = subsetName();
    const QByteArray reference = " 0 R";

    // Identity-H makes the two-byte codes in the page strings the CIDs themselves.
    file.writeObject(m_object, "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                                   "/Encoding/Identity-H/DescendantFonts[" +
                                   QByteArray::number(descendant) + reference + "]/ToUnicode " +
                                   QByteArray::number(letters) + reference + ">>");
    // A CFF CIDFont finds its glyphs by code itself; a TrueType one through a map of codes.
    file.writeObject(
        descendant,
        "<</Type/Font/Subtype/" + QByteArray(trueType ? "CIDFontType2" : "CIDFontType0") +
            "/BaseFont/" + name +
            "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
            "/FontDescriptor " +
            QByteArray::number(descriptorObject) + reference + "/W " + widthsArray() +
            (trueType ? "/CIDToGIDMap " + QByteArray::number(codeMap) + reference : QByteArray()) +
            ">>");
    file.writeObject(descriptorObject,
                     descriptor(name, (trueType ? "/FontFile2 " : "/FontFile3 ") +
                                          QByteArray::number(program) + reference));
    // FontFile2 needs Length1, the size of the program before deflating.
    file.writeStream(program,
                     trueType ? "/Filter/FlateDecode/Length1 " +
                                    QByteArray::number(subset->program.size())
                              : QByteArray("/Subtype/CIDFontType0C/Filter/FlateDecode"),
                     deflater.deflate(subset->program));
    file.writeStream(letters, "/Filter/FlateDecode", deflater.deflate(toUnicode()));
    if (!trueType)
        return;
    // Code 0 is never shown; it keeps the subset's empty glyph.
    QByteArray glyphOfCode(qsizetype(2 * (subset->newGlyphs.size() + 1)), '\0');
    for (std::size_t index = 0; index < subset->newGlyphs.size(); ++index)
        qToBigEndian<quint16>(quint16(subset->newGlyphs[index]),
                              glyphOfCode.data() + 2 * (index + 1));
    file.writeStream(codeMap, "/Filter/FlateDecode", deflater.deflate(glyphOfCode));
}

} // namespace reportengine::pdf

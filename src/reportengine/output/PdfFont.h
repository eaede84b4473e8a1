#pragma once

#include "CffGlyphKeys.h"
#include "OutlineFont.h"

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace reportengine::pdf {

class Deflater;
class PdfFile;

// One face the texts were shaped with (Liberation Sans, or the font that lent the letters it
// lacks), embedded as the subset of the glyphs the pages show, with the letters each glyph
// stands for so that the text can be searched and copied.
// A TrueType face's glyphs are shown by codes handed out in the order of first use; once every
// page is written, the subset is cut and a map from codes to the subset's glyphs goes with it.
// A CFF face's glyphs (an .otf's) are shown by the keys its program finds them by: their CIDs
// in a CIDFont, their indexes in any other, which the subset keeps. A face whose program
// cannot be cut (a Type 1 font) goes as a program made of its outlines, its glyphs shown by
// codes of first use.
class PdfFont {
public:
    // `resource` numbers the font among the page resources ("/F1"); `object` is the number of
    // the font object the pages' resources name.
    PdfFont(const QRawFont& face, int resource, int object);

    const QByteArray& resourceName() const { return m_resourceName; }
    int object() const { return m_object; }

    struct Shown {
        std::uint16_t code;
        double width; // the advance, in thousandths of the font size, as the PDF knows it
    };
    // How the pages show `glyph`, given the line it was shaped from, where the letters it
    // stands for are looked up.
    Shown shown(quint32 glyph, const QString& line);

    // The font object, its descendant, descriptor, subset program, code map and letters.
    void write(PdfFile& file, Deflater& deflater) const;

private:
    struct Used {
        quint32 glyph;
        Shown shown;
        QString letters;
    };

    std::uint16_t codeOf(quint32 glyph) const;
    QString lettersOf(quint32 glyph, const QString& line) const;
    std::vector<quint32> usedGlyphs() const;
    std::vector<OutlineGlyph> outlineGlyphs() const;
    QByteArray subsetName() const;
    QByteArray widthsArray() const;
    QByteArray toUnicode() const;
    QByteArray fontBox() const;
    QByteArray descriptor(const QByteArray& name, const QByteArray& program) const;
    bool writeTrueType(PdfFile& file, Deflater& deflater, int descendant, int descriptor) const;
    bool writeCff(PdfFile& file, Deflater& deflater, int descendant, int descriptor) const;

    QRawFont m_face;
    QByteArray m_resourceName;
    int m_object;
    QByteArray m_postScriptName;
    std::optional<CffGlyphKeys> m_cff;       // nothing for a TrueType face
    std::vector<std::uint32_t> m_useOfGlyph; // by glyph: 0 while unused, else its use + 1
    std::vector<Used> m_used;                // in the order of first use
};

} // namespace reportengine::pdf

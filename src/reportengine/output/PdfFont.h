#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <vector>

namespace reportengine::pdf {

class Deflater;
class PdfFile;

// One face the texts were shaped with (Liberation Sans, or the font that lent the letters it
// lacks), embedded as the subset of the glyphs the pages show, with the letters each glyph
// stands for so that the text can be searched and copied.
// The pages show glyphs by codes handed out in the order of first use; once every page is
// written, the subset is cut and a map from codes to the subset's glyphs goes with it.
class PdfFont {
public:
    // `resource` numbers the font among the page resources ("/F1"); `object` is the number of
    // the font object the pages' resources name.
    PdfFont(const QRawFont& face, int resource, int object);

    const QByteArray& resourceName() const { return m_resourceName; }
    int object() const { return m_object; }

    // The code of `glyph`, given the line it was shaped from, where the letters it stands for
    // are looked up.
    std::uint16_t code(quint32 glyph, const QString& line);
    // Advance of the glyph of a code, in thousandths of the font size, as the PDF knows it.
    double width(std::uint16_t code) const { return m_widths[code - 1]; }

    // The font object, its descendant, descriptor, subset program, code map and letters.
    // False when the font program could not be cut.
    bool write(PdfFile& file, Deflater& deflater) const;

private:
    QString lettersOf(quint32 glyph, const QString& line) const;
    QByteArray subsetName() const;
    QByteArray widthsArray() const;
    QByteArray toUnicode() const;
    QByteArray descriptor(const QByteArray& name, int program) const;

    QRawFont m_face;
    QByteArray m_resourceName;
    int m_object;
    QByteArray m_postScriptName;
    std::vector<std::uint16_t> m_codeOfGlyph; // 0 while the glyph is unused
    std::vector<quint32> m_glyphs;            // by code - 1
    std::vector<QString> m_letters;           // by code - 1
    std::vector<double> m_widths;             // by code - 1
};

} // namespace reportengine::pdf

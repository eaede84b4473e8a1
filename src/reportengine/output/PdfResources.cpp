/*
 * Collects the fonts and pictures the pages use into one resource dictionary, whose object number
 * is reserved at construction so that pages can name it. Fonts are created on first request and
 * written only in finish(), once every glyph is known. Pictures are written at once and named by
 * their cache key. finish() must come after the last page.
 */
#include "PdfResources.h"

#include "Deflater.h"
#include "PdfFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

namespace reportengine::pdf {

namespace {

// Pictures go out as JPEG at the quality Qt's PDF writer gives them, so they look as they
// always have.
constexpr int JpegQuality = 94;

QByteArray jpeg(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    return writer.write(image) ? buffer.data() : QByteArray();
}

QByteArray rows(const QImage& image, int bytesPerRow) {
    QByteArray bytes;
    bytes.reserve(qsizetype(bytesPerRow) * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), bytesPerRow);
    return bytes;
}

QByteArray imageHead(const QImage& image, const char* colourSpace) {
    return "/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.width()) + "/Height " +
           QByteArray::number(image.height()) + "/BitsPerComponent 8/ColorSpace/" + colourSpace;
}

bool isOpaque(const QImage& alpha) {
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        if (!std::all_of(row, row + alpha.width(), [](uchar value) { return value == 255; }))
            return false;
    }
    return true;
}

} // namespace

PdfResources::PdfResources(PdfFile& file, Deflater& deflater)
    : m_file(file), m_deflater(deflater), m_object(file.reserve()) {}

PdfResources::~PdfResources() = default;

PdfFont& PdfResources::font(const QRawFont& face) {
    // QHash::value gives nullptr for a face not seen yet.
    if (PdfFont* known = m_fontOfRawFont.value(face))
        return *known;
    // Raw fonts of the same family, style, weight and slant share one PdfFont, and so one subset.
    const QString key = face.familyName() + u'\n' + face.styleName() + u'\n' +
                        QString::number(face.weight()) + u'\n' + QString::number(face.style());
    PdfFont*& font = m_fontOfFace[key];
    if (!font) {
        // The font's number is its count plus one ("F1" first). Its object number is reserved now
        // so that pages can name it before write().
        m_fonts.push_back(
            std::make_unique<PdfFont>(face, int(m_fonts.size() + 1), m_file.reserve()));
        font = m_fonts.back().get();
    }
    m_fontOfRawFont.insert(face, font);
    return *font;
}

QByteArray PdfResources::image(const QImage& image) {
    // operator[] inserts an empty name for a new picture, so an empty name means not yet written,
    // and the map's size already counts it: the first picture is "Im1".
    QByteArray& name = m_imageNames[image.cacheKey()];
    if (name.isEmpty()) {
        name = "Im" + QByteArray::number(m_imageNames.size());
        m_imageEntries += '/' + name + ' ' + QByteArray::number(writeImage(image)) + " 0 R";
    }
    return name;
}

// The colours as JPEG (or deflated where JPEG cannot be written) and, for a picture with
// see-through parts, its transparency as a soft mask.
int PdfResources::writeImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray head = imageHead(rgb, "DeviceRGB");
    const QImage alpha =
        image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_Alpha8) : QImage();
    // An alpha channel that is all 255 adds no soft mask.
    if (!alpha.isNull() && !isOpaque(alpha)) {
        const int mask = m_file.reserve();
        m_file.writeStream(mask, imageHead(alpha, "DeviceGray") + "/Filter/FlateDecode",
                           m_deflater.deflate(rows(alpha, alpha.width())));
        head += "/SMask " + QByteArray::number(mask) + " 0 R";
    }
    const int object = m_file.reserve();
    // An empty result means the JPEG writer failed, and the raw rows are deflated instead.
    const QByteArray compressed = jpeg(rgb);
    if (!compressed.isEmpty())
        m_file.writeStream(object, head + "/Filter/DCTDecode", compressed);
    else
        m_file.writeStream(object, head + "/Filter/FlateDecode",
                           m_deflater.deflate(rows(rgb, 3 * rgb.width())));
    return object;
}

void PdfResources::finish() {
    QByteArray fonts;
    for (const auto& font : m_fonts) {
        // Writes each font's objects and adds its entry to the dictionary, "/F1 7 0 R".
        font->write(m_file, m_deflater);
        fonts += '/' + font->resourceName() + ' ' + QByteArray::number(font->object()) + " 0 R";
    }
    m_file.writeObject(m_object, "<</Font<<" + fonts + ">>/XObject<<" + m_imageEntries + ">>>>");
}

} // namespace reportengine::pdf

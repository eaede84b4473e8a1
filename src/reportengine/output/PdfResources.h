#pragma once

#include "PdfFont.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <memory>
#include <vector>

namespace reportengine::pdf {

class Deflater;
class PdfFile;

// The fonts and pictures that the pages of one PDF share, named the same on every page: a
// picture is written once however many pages show it (the company's logo heads them all),
// a face once however many sizes the texts take of it.
class PdfResources {
public:
    PdfResources(PdfFile& file, Deflater& deflater);
    ~PdfResources();

    // The object every page names as its resources; written by finish().
    int object() const { return m_object; }

    PdfFont& font(const QRawFont& face);
    // The name pages draw the picture by ("Im1"); the picture is written at its first use.
    QByteArray image(const QImage& image);

    // The fonts, cut to what the pages used, and the resources object.
    void finish();

private:
    int writeImage(const QImage& image);

    PdfFile& m_file;
    Deflater& m_deflater;
    int m_object;
    std::vector<std::unique_ptr<PdfFont>> m_fonts;
    QHash<QString, PdfFont*> m_fontOfFace;     // by family, style and weight
    QHash<QRawFont, PdfFont*> m_fontOfRawFont; // every size of a face met so far
    QHash<qint64, QByteArray> m_imageNames;    // by the picture's cache key
    QByteArray m_imageEntries;
};

} // namespace reportengine::pdf

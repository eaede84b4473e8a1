#pragma once

#include <QByteArray>
#include <QRawFont>
#include <vector>

namespace reportengine::pdf {

struct OutlineGlyph {
    quint32 glyph; // in the face
    quint16 cid;   // how the pages show it
};

// A CFF CIDFont program made of the outlines Qt draws for some glyphs of a face, for the faces
// whose own program cannot go into a PDF: a Type 1 font (.pfb, .t1), or a program the
// subsetter could not cut. The glyphs keep the CIDs the pages show them by; their widths are
// the PDF's, so the program holds outlines alone, in thousandths of the em.
QByteArray outlineCffProgram(const QRawFont& face, const std::vector<OutlineGlyph>& glyphs,
                             const QByteArray& name);

} // namespace reportengine::pdf

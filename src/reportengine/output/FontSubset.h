#pragma once

#include <QByteArray>
#include <QRawFont>
#include <optional>
#include <vector>

namespace reportengine::pdf {

// A TrueType font program cut down to some of its glyphs (HarfBuzz's subsetter), without the
// hinting a PDF reader does not use, and where each glyph kept went.
struct FontSubset {
    QByteArray program;
    std::vector<quint32> newGlyphs; // one per glyph asked for, in the same order
};

// Nothing when the face has no TrueType outlines or the subsetter fails.
std::optional<FontSubset> cutSubset(const QRawFont& face, const std::vector<quint32>& glyphs);

} // namespace reportengine::pdf

#pragma once

#include <QByteArray>
#include <QRawFont>
#include <optional>
#include <vector>

namespace reportengine::pdf {

// A font program cut down to some of its glyphs (HarfBuzz's subsetter), without the hinting a
// PDF reader does not use, and where each glyph kept went.
struct FontSubset {
    QByteArray program;
    std::vector<quint32> newGlyphs; // one per glyph asked for, in the same order
};

// The whole TrueType program of a face with TrueType outlines. Nothing when the face has none
// or the subsetter fails.
std::optional<FontSubset> cutTrueTypeSubset(const QRawFont& face,
                                            const std::vector<quint32>& glyphs);

// The CFF program alone (its "CFF " table) of a face with CFF outlines. A CIDFont keeps the CID
// of each glyph; any other CFF font keeps each glyph's index (`newGlyphs` then equals `glyphs`),
// for its glyphs are found by index. Nothing when the face has no CFF outlines or the subsetter
// fails.
std::optional<FontSubset> cutCffSubset(const QRawFont& face, const std::vector<quint32>& glyphs,
                                       bool cidKeyed);

} // namespace reportengine::pdf

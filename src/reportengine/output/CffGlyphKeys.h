#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace reportengine::pdf {

// How a PDF reader finds the glyphs of a CFF font program (the outlines of an OpenType .otf):
// a CIDFont's (the CJK fonts: Noto Sans CJK, Source Han) by the CID its charset gives each
// glyph, any other's by the glyph's index.
struct CffGlyphKeys {
    bool cidKeyed = false;
    std::vector<quint16> cidOfGlyph; // by glyph index; empty unless CID-keyed
};

// Nothing when `cff` (the font's "CFF " table) is not a CFF program this reader can follow.
std::optional<CffGlyphKeys> readCffGlyphKeys(QByteArrayView cff);

} // namespace reportengine::pdf

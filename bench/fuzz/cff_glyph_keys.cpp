// The reader of a font's CFF program that the PDF writer uses to find how a CIDFont keys its
// glyphs: any bytes as the "CFF " table of a font.

#include "FuzzInput.h"
#include "reportengine/output/CffGlyphKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray program = fuzz::bytes(data, size);
    if (const auto keys = reportengine::pdf::readCffGlyphKeys(program); keys && !keys->cidKeyed)
        Q_ASSERT(keys->cidOfGlyph.empty());
    return 0;
}

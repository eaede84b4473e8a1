#pragma once

#include <QString>

namespace reportengine {

// Qt embeds in a PDF only the glyphs it uses of each font, a subset, but names the fonts as
// if they were whole: the subset tag ("QOAAAA+LiberationSans") is at most on the font
// descriptor, so readers, checkers and print shops take the fonts for complete ones. This
// gives every embedded font, its descriptor and the composite font above it the same
// tagged name, as a subset is named.
//
// The file is rewritten by pieces, never held whole in memory (a month of shipments makes
// a PDF of tens of megabytes), and replaced only once rewritten. A PDF of another shape
// than Qt writes (cross-reference streams, several sections, updates appended) is left as
// it is. Answers false when the file could not be read or replaced; it then stays as it was.
bool nameSubsetFonts(const QString& pdfFile);

} // namespace reportengine

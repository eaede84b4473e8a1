#pragma once

#include "reportengine/fill/Fragment.h"

#include <vector>

namespace reportengine {

// Where to divide a fragment that does not fit in `available`: its last break point that
// fits, 0 when none does.
Micrometres chooseCut(const Fragment& fragment, Micrometres available);

// A cut where the page ends, moved up so that it passes between text lines, never through
// one; `available` itself when even the first line crossing it starts at the top.
Micrometres cutBetweenLines(const Fragment& fragment, Micrometres available,
                            const std::vector<FontSpec>& fonts);

// Divides a fragment at `cut`: what lies above goes to `above`, the rest, moved up, to
// `below`. Texts divide between their lines, frames and vertical lines are cut in two.
void splitFragment(const Fragment& fragment, Micrometres cut, const std::vector<FontSpec>& fonts,
                   Fragment& above, Fragment& below);

} // namespace reportengine

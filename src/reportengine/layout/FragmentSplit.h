#pragma once

#include "reportengine/fill/Fragment.h"

#include <vector>

namespace reportengine {

// Where to divide a fragment that does not fit in `available`: its last break point that
// fits, 0 when none does.
Micrometres chooseCut(const Fragment& fragment, Micrometres available);

// Divides a fragment at `cut`: what lies above goes to `above`, the rest, moved up, to
// `below`. Texts divide between their lines, frames and vertical lines are cut in two.
void splitFragment(const Fragment& fragment, Micrometres cut, const std::vector<FontSpec>& fonts,
                   Fragment& above, Fragment& below);

} // namespace reportengine

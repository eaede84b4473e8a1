#pragma once

#include "reportengine/page/PageModel.h"

// The report's unit is the inch while the engine keeps thousandths of a millimetre; the
// conversion uses the engine's own factor of 0.03937 inch per millimetre, so layouts that
// read back what they wrote see exactly the values the plant's reports always saw.
namespace reportengine::units {

inline constexpr double inchPerMillimetre = 0.03937;

// x inches stored as round(x / 0.03937 × 1000) µm.
Micrometres fromInches(double inches);
// A stored length in inches, rounded to four decimals.
double toInches(Micrometres length);

Micrometres fromMillimetres(double millimetres);
double toMillimetres(Micrometres length);

Micrometres fromPoints(double points);

} // namespace reportengine::units

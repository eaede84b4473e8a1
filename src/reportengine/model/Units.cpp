/*
 * Converts lengths between stored micrometres and inches, millimetres and points, rounding to
 * whole micrometres.
 */
#include "Units.h"

#include <cmath>

namespace reportengine::units {

Micrometres fromInches(double inches) {
    return Micrometres(std::llround(inches / inchPerMillimetre * 1000));
}

double toInches(Micrometres length) {
    return std::round(length * inchPerMillimetre / 1000 * 10000) / 10000;
}

Micrometres fromMillimetres(double millimetres) {
    return Micrometres(std::llround(millimetres * 1000));
}

double toMillimetres(Micrometres length) {
    return length / 1000.0;
}

// 72 points make 25400 µm, so 0.75 pt gives 264.58, stored as 265.
Micrometres fromPoints(double points) {
    return Micrometres(std::llround(points * 25400 / 72));
}

} // namespace reportengine::units

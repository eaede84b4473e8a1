#pragma once

#include <QString>

namespace forms {

// A number as the plain floating-point text of the user's locale: up to 15 significant
// digits, large and tiny values with an exponent ("1E15", "1,5E-7").
QString floatText(long double value);

// The page asked for in the page box: its value as text, read back as a whole number.
// Throws std::invalid_argument, naming the text, when that text is not a valid integer
// (a value too large for one, for instance).
int previewPageNumber(long double value);

} // namespace forms

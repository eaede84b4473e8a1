#pragma once

#include "FillContext.h"
#include "reportengine/model/SystemVariable.h"

namespace reportengine {

// The text an element prints for the current record: captions, field values and totals
// in their display format, blank at zero, the printing date. Page numbers are only known
// when the band is placed; they print as pageNumberText.
QString printedText(const TextElement& element, const FillContext& context);
QString pageNumberText(const SystemVariable& variable, int page, int pageCount);

} // namespace reportengine

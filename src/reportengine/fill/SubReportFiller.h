#pragma once

#include "FillContext.h"
#include "Fragment.h"

namespace reportengine {

class SubReport;

// Prints a whole sub-report (title, one detail per record, summary) into `out`, its own
// totals running over its own data set; `context` is that of the band holding it.
void fillSubReport(const SubReport& subReport, const FillContext& context, Fragment& out);

} // namespace reportengine

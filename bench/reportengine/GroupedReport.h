#pragma once

namespace reportengine {
class Report;
}

// The peers' grouped report of shipped quarters: A4 with 28 pt margins, a page header with
// the title and ten column headings, a group per delivery note with its customer, one line
// per quarter at 11 pt, the group's count and weight at its foot, a grand total and a page
// footer with the page number and page count.
namespace bench {

void buildGroupedReport(reportengine::Report& report);

} // namespace bench

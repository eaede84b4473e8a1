/*
 * Names the sub-report's three bands after it: "sales" gets "salesTitle", "salesDetail" and
 * "salesSummary".
 */
#include "SubReport.h"

namespace reportengine {

SubReport::SubReport(QString name)
    : Element(Kind::SubReport, name), m_title(Band::Kind::Title, name + QStringLiteral("Title")),
      m_detail(Band::Kind::Detail, name + QStringLiteral("Detail")),
      m_summary(Band::Kind::Summary, name + QStringLiteral("Summary")) {}

} // namespace reportengine

/*
 * Builds a group whose bands are named after it: group "day" gets bands "dayHeader" and
 * "dayFooter".
 */
#include "Group.h"

namespace reportengine {

Group::Group(QString name, QString breakField)
    : m_name(std::move(name)), m_breakField(std::move(breakField)),
      m_header(Band::Kind::GroupHeader, m_name + QStringLiteral("Header")),
      m_footer(Band::Kind::GroupFooter, m_name + QStringLiteral("Footer")) {}

} // namespace reportengine

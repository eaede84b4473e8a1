/*
 * Keeps the report's page geometry, bands and groups consistent: every change to the page, the
 * margins or the groups gives all bands the printable width again, and element lookup walks the
 * bands in printing order.
 */
#include "Report.h"

#include "SubReport.h"

namespace reportengine {

namespace {

// Searches the band first, then the title, detail and summary bands of each sub-report in it,
// recursing into nested sub-reports; the first match wins.
Element* findIn(const Band& band, const QString& name) {
    if (Element* found = band.find(name))
        return found;
    for (const auto& element : band.elements()) {
        if (element->kind() != Element::Kind::SubReport)
            continue;
        const auto& sub = static_cast<const SubReport&>(*element);
        for (const Band* child : {&sub.title(), &sub.detail(), &sub.summary()}) {
            if (Element* found = findIn(*child, name))
                return found;
        }
    }
    return nullptr;
}

} // namespace

Report::Report() {
    resizeBands();
}

void Report::setPageSize(Micrometres width, Micrometres height) {
    // The right and bottom margins are taken from the old page size before it changes, so the
    // margins stay and the printable area resizes.
    const Micrometres right = m_pageWidth - m_printable.right();
    const Micrometres bottom = m_pageHeight - m_printable.bottom();
    m_pageWidth = width;
    m_pageHeight = height;
    setMargins(m_printable.left, m_printable.top, right, bottom);
}

void Report::setMargins(Micrometres left, Micrometres top, Micrometres right, Micrometres bottom) {
    m_printable = {left, top, m_pageWidth - left - right, m_pageHeight - top - bottom};
    resizeBands();
}

Group& Report::addGroup(const QString& name, const QString& breakField) {
    m_groups.push_back(std::make_unique<Group>(name, breakField));
    // Gives the new group's bands the printable width.
    resizeBands();
    return *m_groups.back();
}

std::vector<Band*> Report::bands() {
    std::vector<Band*> all{&m_pageHeader, &m_title};
    for (const auto& group : m_groups)
        all.push_back(&group->header());
    all.push_back(&m_detail);
    // Footers go innermost first, mirroring the headers.
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group)
        all.push_back(&(*group)->footer());
    all.push_back(&m_summary);
    all.push_back(&m_pageFooter);
    return all;
}

Element* Report::findElement(const QString& name) {
    for (const Band* band : bands()) {
        if (Element* found = findIn(*band, name))
            return found;
    }
    return nullptr;
}

void Report::resizeBands() {
    for (Band* band : bands())
        band->setWidth(m_printable.width);
}

} // namespace reportengine

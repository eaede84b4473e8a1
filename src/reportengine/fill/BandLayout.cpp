#include "BandLayout.h"

#include "reportengine/model/Region.h"

#include <algorithm>
#include <limits>

namespace reportengine {

namespace {

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

} // namespace

BandLayout::BandLayout(const Band& band, std::vector<Item>& items)
    : m_band(band), m_items(items), m_ownShift(items.size(), 0), m_shiftDone(items.size(), false) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].printed && m_band.elements()[i]->kind() == Element::Kind::Region) {
            m_items[i].growth = regionGrowth(i);
            m_items[i].box.height += m_items[i].growth;
        }
    }
    for (std::size_t i = 0; i < m_items.size(); ++i)
        ownShift(i);
    computeHeight();
}

std::size_t BandLayout::indexOf(const Element* element) const {
    if (!element)
        return none;
    const auto& elements = m_band.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].get() == element)
            return i;
    }
    return none;
}

// An element placed relative to another moves down by as much as that one grows; one that
// does not print gives its whole height up.
Micrometres BandLayout::effectiveGrowth(std::size_t i) {
    return m_items[i].printed ? m_items[i].growth : -m_band.elements()[i]->height();
}

Micrometres BandLayout::ownShift(std::size_t i) {
    if (m_shiftDone[i])
        return m_ownShift[i];
    m_shiftDone[i] = true; // a cycle of relative placements ends here with no shift
    const std::size_t anchor = indexOf(m_band.elements()[i]->shiftRelativeTo());
    if (anchor != none)
        m_ownShift[i] = ownShift(anchor) + effectiveGrowth(anchor);
    return m_ownShift[i];
}

Micrometres BandLayout::totalShift(std::size_t i) const {
    const Region* region = m_band.elements()[i]->region();
    const std::size_t owner = region ? indexOf(region) : none;
    return m_ownShift[i] + (owner == none ? 0 : totalShift(owner));
}

// A region grows (or shrinks) with what its elements print, keeping its space below them.
Micrometres BandLayout::regionGrowth(std::size_t region) {
    const auto& children = static_cast<const Region&>(*m_band.elements()[region]).elements();
    Micrometres designBottom = std::numeric_limits<Micrometres>::min();
    Micrometres printedBottom = std::numeric_limits<Micrometres>::min();
    for (const Element* child : children) {
        if (child->stretchesWithParent())
            continue;
        const std::size_t i = indexOf(child);
        designBottom = std::max(designBottom, child->box().bottom());
        if (m_items[i].printed)
            printedBottom = std::max(printedBottom, m_items[i].box.bottom() + ownShift(i));
    }
    if (printedBottom == std::numeric_limits<Micrometres>::min())
        return 0;
    return std::max(printedBottom - designBottom, -m_band.elements()[region]->height());
}

// A band of dynamic height ends at the bottom of the lowest element it prints (elements
// that grow with the band do not count), so hidden elements and elements moved up make it
// shorter; a band without elements keeps its height.
void BandLayout::computeHeight() {
    m_height = m_band.height();
    if (!m_band.isDynamic())
        return;
    bool sized = false;
    Micrometres bottom = 0;
    const auto& elements = m_band.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i]->stretchesWithParent())
            continue;
        sized = true;
        if (m_items[i].printed)
            bottom = std::max(bottom, m_items[i].box.bottom() + totalShift(i));
    }
    if (sized)
        m_height = bottom;
}

Box BandLayout::finalBox(std::size_t i) const {
    Box box = m_items[i].box;
    box.top += totalShift(i);
    const Element& element = *m_band.elements()[i];
    if (element.stretchesWithParent()) {
        const std::size_t owner = element.region() ? indexOf(element.region()) : none;
        box.height += owner == none ? m_height - m_band.height() : m_items[owner].growth;
    }
    return box;
}

} // namespace reportengine

/*
 * Stores element geometry with the bounds each setter enforces, converts it to and from inches
 * through units, and decides printability from the element, its region and its band together.
 */
#include "Element.h"

#include "Band.h"
#include "Region.h"
#include "Units.h"

#include <algorithm>

namespace reportengine {

void Element::setLeft(Micrometres left) {
    // With no band the upper bound is the value itself, so only a negative Left is raised to 0; in
    // a band 197300 µm wide a Left of 200000 becomes 197300.
    const Micrometres bandWidth = m_band ? m_band->width() : left;
    m_box.left = std::clamp(left, Micrometres(0), std::max(bandWidth, Micrometres(0)));
}

void Element::setTop(Micrometres top) {
    // Top is stored as given, negative values included.
    m_box.top = top;
}

void Element::setWidth(Micrometres width) {
    m_box.width = std::max(width, Micrometres(0));
}

void Element::setHeight(Micrometres height) {
    m_box.height = std::max(height, Micrometres(0));
}

void Element::setGeometry(Micrometres left, Micrometres top, Micrometres width,
                          Micrometres height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

double Element::leftInches() const {
    return units::toInches(m_box.left);
}

double Element::topInches() const {
    return units::toInches(m_box.top);
}

double Element::widthInches() const {
    return units::toInches(m_box.width);
}

double Element::heightInches() const {
    return units::toInches(m_box.height);
}

// Goes through the virtual setLeft, so a Region's override also moves its elements.
void Element::setLeftInches(double left) {
    setLeft(units::fromInches(left));
}

void Element::setTopInches(double top) {
    setTop(units::fromInches(top));
}

void Element::setWidthInches(double width) {
    setWidth(units::fromInches(width));
}

void Element::setHeightInches(double height) {
    setHeight(units::fromInches(height));
}

bool Element::isPrintable() const {
    return m_visible && (!m_region || m_region->isPrintable()) && (!m_band || m_band->isVisible());
}

} // namespace reportengine

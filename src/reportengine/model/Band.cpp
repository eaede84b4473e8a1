/*
 * Holds a band's elements and height: find returns the first element whose name matches ignoring
 * case, or null, and height converts to and from inches.
 */
#include "Band.h"

#include "Units.h"

namespace reportengine {

Element* Band::find(const QString& name) const {
    for (const auto& element : m_elements) {
        if (element->name().compare(name, Qt::CaseInsensitive) == 0)
            return element.get();
    }
    return nullptr;
}

double Band::heightInches() const {
    return units::toInches(m_height);
}

void Band::setHeightInches(double height) {
    m_height = units::fromInches(height);
}

// The element gets its back pointer to this band before the band takes ownership of it.
void Band::adopt(std::unique_ptr<Element> element) {
    element->m_band = this;
    m_elements.push_back(std::move(element));
}

} // namespace reportengine

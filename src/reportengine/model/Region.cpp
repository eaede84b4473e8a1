/*
 * Keeps a region's elements moving with it when its Left or Top changes.
 */
#include "Region.h"

namespace reportengine {

void Region::setLeft(Micrometres left) {
    const Micrometres before = this->left();
    Element::setLeft(left);
    // Shifts by the Left actually stored, which the band's width may have clamped.
    for (Element* element : m_elements)
        element->setLeft(element->left() + this->left() - before);
}

void Region::setTop(Micrometres top) {
    const Micrometres delta = top - this->top();
    Element::setTop(top);
    for (Element* element : m_elements)
        element->setTop(element->top() + delta);
}

void Region::add(Element* element) {
    element->m_region = this;
    m_elements.push_back(element);
}

} // namespace reportengine

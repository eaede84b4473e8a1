#pragma once

#include "Element.h"

#include <vector>

namespace reportengine {

// A set of elements of its band shown, hidden and moved as one. Moving the region moves
// its elements by the same amount; it grows with them when one of them stretches. The
// elements keep band coordinates, so give the region its design geometry before adding
// them: a Left or Top set afterwards moves them too.
class Region : public Element {
public:
    explicit Region(QString name) : Element(Kind::Region, std::move(name)) {}

    void setLeft(Micrometres left) override;
    void setTop(Micrometres top) override;

    void add(Element* element);
    const std::vector<Element*>& elements() const { return m_elements; }

private:
    std::vector<Element*> m_elements;
};

} // namespace reportengine

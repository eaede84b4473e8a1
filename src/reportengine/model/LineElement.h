/*
 * Describes a line drawn along one side of the element's box, with its weight in points and its
 * colour.
 */
#pragma once

#include "Element.h"

#include <QRgb>

namespace reportengine {

// One edge of its box.
class LineElement : public Element {
public:
    enum class Edge { Top, Bottom, Left, Right };

    explicit LineElement(QString name) : Element(Kind::Line, std::move(name)) {}

    Edge edge() const { return m_edge; }
    void setEdge(Edge edge) { m_edge = edge; }
    double weightPoints() const { return m_weight; }
    void setWeightPoints(double points) { m_weight = points; }
    QRgb colour() const { return m_colour; }
    void setColour(QRgb colour) { m_colour = colour; }

private:
    Edge m_edge = Edge::Top;
    // Default weight 0.75 pt, the same as a Shape's default border width.
    double m_weight = 0.75;
    // Opaque black.
    QRgb m_colour = 0xff000000;
};

} // namespace reportengine

#pragma once

#include "Element.h"

#include <QRgb>

namespace reportengine {

// A rectangle, by default white with a thin black border; a zero alpha means none.
class Shape : public Element {
public:
    explicit Shape(QString name) : Element(Kind::Shape, std::move(name)) {}

    QRgb fill() const { return m_fill; }
    void setFill(QRgb fill) { m_fill = fill; }
    void setNoFill() { m_fill = 0; }
    QRgb border() const { return m_border; }
    void setBorder(QRgb border) { m_border = border; }
    void setNoBorder() { m_border = 0; }
    Micrometres borderWidth() const { return m_borderWidth; }
    void setBorderWidth(Micrometres width) { m_borderWidth = width; }

private:
    QRgb m_fill = 0xffffffff;
    QRgb m_border = 0xff000000;
    Micrometres m_borderWidth = 265; // 0.75 pt
};

} // namespace reportengine

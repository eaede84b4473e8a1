#pragma once

#include "Element.h"

#include <QImage>

namespace reportengine {

// A picture scaled to fit its box with its aspect ratio kept, centred both ways.
class ImageElement : public Element {
public:
    explicit ImageElement(QString name) : Element(Kind::Image, std::move(name)) {}

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture) { m_picture = picture; }
    // Free for the report's own code (a "loaded once" mark, for instance).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    QImage m_picture;
    int m_tag = 0;
};

} // namespace reportengine

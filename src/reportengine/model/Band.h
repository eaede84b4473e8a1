#pragma once

#include "Element.h"

#include <functional>
#include <memory>
#include <vector>

namespace reportengine {

// A horizontal strip printed as one piece: its elements in paint order, later over earlier.
class Band {
public:
    enum class Kind { PageHeader, Title, Detail, Summary, PageFooter, GroupHeader, GroupFooter };

    Band(Kind kind, QString name) : m_kind(kind), m_name(std::move(name)) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    template <class T> T* add(QString name) {
        auto element = std::make_unique<T>(std::move(name));
        T* added = element.get();
        adopt(std::move(element));
        return added;
    }
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }
    Element* find(const QString& name) const;

    Micrometres width() const { return m_width; }
    void setWidth(Micrometres width) { m_width = width; }
    Micrometres height() const { return m_height; }
    void setHeight(Micrometres height) { m_height = height; }
    double heightInches() const;
    void setHeightInches(double height);

    // A band of dynamic height takes the height of what it prints, down to the bottom of
    // its lowest printed element: a stretching memo makes it taller, hidden elements and
    // elements moved up make it shorter.
    bool isDynamic() const { return m_dynamic; }
    void setDynamic(bool dynamic) { m_dynamic = dynamic; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Runs once before each printed instance of the band; it may change geometry, texts
    // and visibility of the band's elements.
    std::function<void()> beforePrint;

private:
    void adopt(std::unique_ptr<Element> element);

    Kind m_kind;
    QString m_name;
    std::vector<std::unique_ptr<Element>> m_elements;
    Micrometres m_width = 197300; // A4 portrait within margins of 6.35 mm
    Micrometres m_height = 0;
    bool m_dynamic = false;
    bool m_visible = true;
};

} // namespace reportengine

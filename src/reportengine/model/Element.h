#pragma once

#include "reportengine/page/PageModel.h"

#include <QString>

namespace reportengine {

class Band;
class Region;

// Something printed in a band. Geometry is kept in µm relative to the band: Left from the
// left margin, Top from the top of the band (also for elements inside a region).
class Element {
public:
    enum class Kind {
        Label,
        DataText,
        Calc,
        SystemVariable,
        Memo,
        Shape,
        Line,
        Image,
        Region,
        SubReport
    };

    Element(Kind kind, QString name) : m_kind(kind), m_name(std::move(name)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    Band* band() const { return m_band; }
    Region* region() const { return m_region; }

    const Box& box() const { return m_box; }
    Micrometres left() const { return m_box.left; }
    Micrometres top() const { return m_box.top; }
    Micrometres width() const { return m_box.width; }
    Micrometres height() const { return m_box.height; }
    // A negative Left or Width is kept as 0 and a Left beyond the band's width as that width.
    virtual void setLeft(Micrometres left);
    virtual void setTop(Micrometres top);
    void setWidth(Micrometres width);
    void setHeight(Micrometres height);
    void setGeometry(Micrometres left, Micrometres top, Micrometres width, Micrometres height);

    // The same in the report's unit (see units::fromInches and units::toInches).
    double leftInches() const;
    double topInches() const;
    double widthInches() const;
    double heightInches() const;
    void setLeftInches(double left);
    void setTopInches(double top);
    void setWidthInches(double width);
    void setHeightInches(double height);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Printed only when it, its region and its band are visible.
    bool isPrintable() const;

    // Placed below another element of the band: moves down by as much as that one grows.
    Element* shiftRelativeTo() const { return m_shiftRelativeTo; }
    void setShiftRelativeTo(Element* other) { m_shiftRelativeTo = other; }

    // Grows with its region, or its band when it is in none (a cell of a stretching line).
    bool stretchesWithParent() const { return m_stretchWithParent; }
    void setStretchesWithParent(bool stretch) { m_stretchWithParent = stretch; }

private:
    friend class Band;
    friend class Region;

    Kind m_kind;
    QString m_name;
    Band* m_band = nullptr;
    Region* m_region = nullptr;
    Box m_box;
    bool m_visible = true;
    bool m_stretchWithParent = false;
    Element* m_shiftRelativeTo = nullptr;
};

} // namespace reportengine

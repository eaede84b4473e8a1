#pragma once

#include "Element.h"
#include "TextStyle.h"

#include <QRgb>

namespace reportengine {

// Common look of every element that prints text.
class TextElement : public Element {
public:
    using Element::Element;

    const FontDefinition& font() const { return m_font; }
    void setFont(const FontDefinition& font) { m_font = font; }
    HAlign alignment() const { return m_alignment; }
    void setAlignment(HAlign alignment) { m_alignment = alignment; }
    QRgb colour() const { return m_colour; }
    void setColour(QRgb colour) { m_colour = colour; }

    // Takes the width of its content: a left-aligned text grows to the right of its Left,
    // a right-aligned one to the left of its right edge, a centred one both ways.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    // Numeric values: a display format such as "#,0.000;-#,0.000"; dates: a date format.
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format) { m_displayFormat = format; }
    bool blankAtZero() const { return m_blankAtZero; }
    void setBlankAtZero(bool blank) { m_blankAtZero = blank; }

private:
    FontDefinition m_font;
    HAlign m_alignment = HAlign::Left;
    QRgb m_colour = 0xff000000;
    bool m_autoSize = false;
    QString m_displayFormat;
    bool m_blankAtZero = false;
};

class Label : public TextElement {
public:
    explicit Label(QString name) : TextElement(Kind::Label, std::move(name)) {}
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

private:
    QString m_caption;
};

class DataText : public TextElement {
public:
    explicit DataText(QString name) : TextElement(Kind::DataText, std::move(name)) {}
    const QString& dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }

private:
    QString m_dataField;
};

} // namespace reportengine

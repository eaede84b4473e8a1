#include "ShapedTextCache.h"

#include <QPaintDevice>
#include <QTextLayout>

namespace reportengine {

namespace {

QFont toQFont(const FontSpec& spec) {
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

ShapedLine shape(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedLine shaped;
    if (line.isValid()) {
        shaped.glyphRuns = line.glyphRuns();
        shaped.width = line.naturalTextWidth();
        shaped.ascent = line.ascent();
    }
    return shaped;
}

} // namespace

void ShapedTextCache::addFontsUpTo(std::uint16_t font) {
    while (m_fonts.size() <= font) {
        m_fonts.push_back(toQFont(m_specs.at(m_fonts.size())));
        m_lines.emplace_back();
    }
}

void ShapedTextCache::setDevice(QPaintDevice* device) {
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    if (dpiX != m_dpiX || dpiY != m_dpiY) {
        for (auto& lines : m_lines)
            lines.clear();
        m_dpiX = dpiX;
        m_dpiY = dpiY;
    }
    m_device = device;
}

const ShapedLine& ShapedTextCache::line(std::uint16_t font, const QString& text) {
    if (font >= m_fonts.size())
        addFontsUpTo(font);
    QHash<QString, ShapedLine>& lines = m_lines[font];
    auto found = lines.constFind(text);
    if (found != lines.cend())
        return *found;
    if (lines.size() >= MaxLinesPerFont)
        lines.clear();
    return *lines.insert(text, shape(text, m_fonts[font], m_device));
}

} // namespace reportengine

/*
 * Turns one band into a Fragment of primitives. It runs the band's before-print event, then
 * measures each printable element: it wraps or auto-sizes text and fills sub-reports. BandLayout
 * then places the items using their growth. Each element is emitted at its final box. Per-element
 * state sits in vectors indexed by element position; m_texts survives between calls for the same
 * band.
 */
#include "BandFiller.h"

#include "PrimitiveLists.h"
#include "SubReportFiller.h"
#include "TextMeasurer.h"
#include "TextValue.h"
#include "reportengine/model/ImageElement.h"
#include "reportengine/model/LineElement.h"
#include "reportengine/model/Memo.h"
#include "reportengine/model/Shape.h"
#include "reportengine/model/SubReport.h"
#include "reportengine/model/Units.h"

#include <algorithm>

namespace reportengine {

namespace {

// These kinds carry a string, so they go through prepareText and addText instead of the shape,
// line and image paths.
bool isText(Element::Kind kind) {
    switch (kind) {
    case Element::Kind::Label:
    case Element::Kind::DataText:
    case Element::Kind::Calc:
    case Element::Kind::SystemVariable:
    case Element::Kind::Memo:
        return true;
    default:
        return false;
    }
}

// Any system variable except the print date-time counts. It is never auto-sized, and its run is
// recorded in the fragment's pageNumbers list.
bool isPageNumber(const Element& element) {
    return element.kind() == Element::Kind::SystemVariable &&
           static_cast<const SystemVariable&>(element).variable() !=
               SystemVariable::Variable::PrintDateTime;
}

// A frame of zero width or height prints nothing (a hidden column keeps its place with
// zero width); a line only needs length along its edge.
bool hasArea(const Element& element, const Box& box) {
    // Example: a Left-edge line in a box 0 wide and 500 high still prints, but a shape of that
    // size does not.
    if (element.kind() != Element::Kind::Line)
        return box.width > 0 && box.height > 0;
    const auto edge = static_cast<const LineElement&>(element).edge();
    const bool horizontal = edge == LineElement::Edge::Top || edge == LineElement::Edge::Bottom;
    return horizontal ? box.width > 0 : box.height > 0;
}

Line edgeLine(const LineElement& element, const Box& box) {
    Line line;
    // The weight is converted from points; each edge runs along one side of the box, for example
    // Bottom from (left, bottom) to (right, bottom).
    line.width = units::fromPoints(element.weightPoints());
    line.colour = element.colour();
    switch (element.edge()) {
    case LineElement::Edge::Top:
        line.from = {box.left, box.top};
        line.to = {box.right(), box.top};
        break;
    case LineElement::Edge::Bottom:
        line.from = {box.left, box.bottom()};
        line.to = {box.right(), box.bottom()};
        break;
    case LineElement::Edge::Left:
        line.from = {box.left, box.top};
        line.to = {box.left, box.bottom()};
        break;
    case LineElement::Edge::Right:
        line.from = {box.right(), box.top};
        line.to = {box.right(), box.bottom()};
        break;
    }
    return line;
}

// The picture scaled to fit its box with its aspect ratio kept, centred both ways.
Box fittedImage(const QImage& picture, const Box& box) {
    // Example: a 200 by 200 picture in a 1000 by 500 box gets scale min(5, 2.5) = 2.5, so it is
    // 500 by 500 and shifted 250 right and 0 down.
    const double scale =
        std::min(double(box.width) / picture.width(), double(box.height) / picture.height());
    const auto width = Micrometres(picture.width() * scale);
    const auto height = Micrometres(picture.height() * scale);
    return {box.left + (box.width - width) / 2, box.top + (box.height - height) / 2, width, height};
}

} // namespace

void BandFiller::fill(const Band& band, Fragment& out) {
    // The fragment is cleared first, so a band hidden by its own before-print event yields an
    // empty fragment.
    out.clear();
    runEvent(m_context.eventRunner, band.beforePrint);
    if (!band.isVisible())
        return;

    const auto& elements = band.elements();
    const std::size_t count = elements.size();
    m_items.assign(count, {});
    // Texts are reset only when the band changes, so a repeated band compares each new text with
    // the old one.
    if (m_lastBand != &band)
        m_texts.assign(count, {});
    m_lastBand = &band;
    m_fonts.assign(count, 0);
    // Sub-report slots only grow, so their fragments are reused across bands.
    if (m_subReports.size() < count)
        m_subReports.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Element& element = *elements[i];
        m_items[i].printed = element.isPrintable();
        m_items[i].box = element.box();
        if (!m_items[i].printed)
            continue;
        if (isText(element.kind())) {
            prepareText(i, static_cast<const TextElement&>(element));
        } else if (element.kind() == Element::Kind::SubReport) {
            fillSubReport(static_cast<const SubReport&>(element), m_context, m_subReports[i]);
            // Example: a sub-report placed 2000 high that fills to 5000 reports growth 3000, which
            // the layout uses to move later items.
            m_items[i].growth = m_subReports[i].height - m_items[i].box.height;
            m_items[i].box.height = m_subReports[i].height;
        }
    }

    const BandLayout layout(band, m_items);
    out.height = layout.height();
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_items[i].printed)
            continue;
        Box box = layout.finalBox(i);
        if (elements[i]->kind() == Element::Kind::SubReport) {
            // The lines above a sub-report may stay on a page the sub-report cannot join.
            if (box.top > 0)
                out.breakPoints.push_back(box.top);
            out.append(m_subReports[i], box.top);
            continue;
        }
        // The band's left offset is added only to primitives; sub-report fragments are appended by
        // their top alone.
        box.left += m_context.bandLeft;
        addPrimitive(i, *elements[i], box, out);
    }
    // Break points arrive in element order, not by position, hence the sort.
    std::sort(out.breakPoints.begin(), out.breakPoints.end());
}

void BandFiller::prepareText(std::size_t i, const TextElement& element) {
    BandLayout::Item& item = m_items[i];
    QString& text = m_texts[i];
    QString printed = printedText(element, m_context);
    // An unchanged text keeps its old string rather than taking the new copy.
    if (printed != text)
        text = std::move(printed);
    const std::uint16_t font = m_context.fonts.indexOf(element.font());
    m_fonts[i] = font;
    if (element.kind() == Element::Kind::Memo) {
        const auto& memo = static_cast<const Memo&>(element);
        if (memo.wordWrap() != WordWrap::None)
            text = m_context.measurer.wrap(font, text, item.box.width, memo.wordWrap());
        // Example: a wrapped text of 3 lines with line height 4000 needs 12000. It grows the box
        // only when the memo stretches, and never shrinks it.
        const Micrometres content =
            Micrometres(text.count(u'\n') + 1) * m_context.fonts.spec(font).lineHeight;
        if (memo.stretches() && content > item.box.height) {
            item.growth = content - item.box.height;
            item.box.height = content;
        }
        return;
    }
    // Page numbers are not measured here, as their text is not the one printed on each page.
    if (!element.autoSize() || isPageNumber(element))
        return;
    const Micrometres width = m_context.measurer.width(font, text);
    switch (element.alignment()) {
    case HAlign::Left:
        break;
    case HAlign::Right:
        // Right alignment keeps the right edge. With left 1000, width 5000 and text 2000, left
        // becomes 4000; centred, it becomes 1000 + 1500 = 2500.
        item.box.left = item.box.right() - width;
        break;
    case HAlign::Center:
        item.box.left += (item.box.width - width) / 2;
        break;
    }
    item.box.width = width;
}

void BandFiller::addPrimitive(std::size_t i, const Element& element, const Box& box,
                              Fragment& out) {
    // Text elements skip hasArea; addText makes its own size check.
    if (isText(element.kind())) {
        addText(i, static_cast<const TextElement&>(element), box, out);
        return;
    }
    if (!hasArea(element, box))
        return;
    switch (element.kind()) {
    case Element::Kind::Shape: {
        const auto& shape = static_cast<const Shape&>(element);
        primitives::add(out, Rect{box, shape.fill(), shape.border(),
                                  qAlpha(shape.border()) ? shape.borderWidth() : 0});
        break;
    }
    case Element::Kind::Line:
        primitives::add(out, edgeLine(static_cast<const LineElement&>(element), box));
        break;
    case Element::Kind::Image: {
        const QImage& picture = static_cast<const ImageElement&>(element).picture();
        // A null picture adds nothing, so fittedImage never divides by its zero size.
        if (!picture.isNull())
            primitives::add(out, Image{fittedImage(picture, box), picture});
        break;
    }
    default:
        break;
    }
}

void BandFiller::addText(std::size_t i, const TextElement& element, const Box& box, Fragment& out) {
    const bool pageNumber = isPageNumber(element);
    // An empty text is dropped unless it is a page number; any text in a box without area is
    // dropped.
    if ((m_texts[i].isEmpty() && !pageNumber) || box.width <= 0 || box.height <= 0)
        return;
    if (pageNumber) {
        // The recorded index is the number of runs before this one is added.
        out.pageNumbers.push_back(
            {std::uint32_t(out.texts.size()), &static_cast<const SystemVariable&>(element)});
    }
    TextRun run;
    run.box = box;
    run.text = m_texts[i];
    run.colour = element.colour();
    run.font = m_fonts[i];
    run.align = element.alignment();
    // A text that is not auto-sized keeps its designed box, so its run is clipped to it.
    run.clipped = !element.autoSize();
    primitives::add(out, std::move(run));
}

} // namespace reportengine

/*
 * Template helpers for any type with texts, rects, lines, images and paintOrder: each add pushes a
 * paint item that indexes the new element, taking the list's size before the element is pushed.
 * appendMoved replays a source's paint order and adds a shifted copy of each primitive to the
 * target, so the indices in the target's paint order refer to the target's own lists.
 */
#pragma once

#include "reportengine/page/PageModel.h"

#include <utility>

// Adding primitives to anything that holds the four primitive lists and a paint order
// (a page or a fragment), keeping the paint order in step.
namespace reportengine::primitives {

template <class Lists> void add(Lists& lists, TextRun text) {
    lists.paintOrder.push_back({PrimitiveKind::Text, std::uint32_t(lists.texts.size())});
    lists.texts.push_back(std::move(text));
}

template <class Lists> void add(Lists& lists, const Rect& rect) {
    lists.paintOrder.push_back({PrimitiveKind::Rect, std::uint32_t(lists.rects.size())});
    lists.rects.push_back(rect);
}

template <class Lists> void add(Lists& lists, const Line& line) {
    lists.paintOrder.push_back({PrimitiveKind::Line, std::uint32_t(lists.lines.size())});
    lists.lines.push_back(line);
}

template <class Lists> void add(Lists& lists, Image image) {
    lists.paintOrder.push_back({PrimitiveKind::Image, std::uint32_t(lists.images.size())});
    lists.images.push_back(std::move(image));
}

// Only the position shifts; width and height are kept.
inline Box moved(Box box, Micrometres dx, Micrometres dy) {
    box.left += dx;
    box.top += dy;
    return box;
}

// Appends every primitive of `from` moved by (dx, dy), in paint order.
template <class Target, class Source>
void appendMoved(Target& to, const Source& from, Micrometres dx, Micrometres dy) {
    // Walking the paint order instead of each list in turn keeps the relative stacking: a rect
    // painted over a text in the source is still painted over it in the target.
    for (const PaintItem& item : from.paintOrder) {
        switch (item.kind) {
        case PrimitiveKind::Text: {
            TextRun text = from.texts[item.index];
            text.box = moved(text.box, dx, dy);
            add(to, std::move(text));
            break;
        }
        case PrimitiveKind::Rect: {
            Rect rect = from.rects[item.index];
            rect.box = moved(rect.box, dx, dy);
            add(to, rect);
            break;
        }
        case PrimitiveKind::Line: {
            Line line = from.lines[item.index];
            // A line has no box, so both of its end points move.
            line.from = {line.from.x + dx, line.from.y + dy};
            line.to = {line.to.x + dx, line.to.y + dy};
            add(to, line);
            break;
        }
        case PrimitiveKind::Image: {
            Image image = from.images[item.index];
            image.target = moved(image.target, dx, dy);
            add(to, std::move(image));
            break;
        }
        }
    }
}

} // namespace reportengine::primitives

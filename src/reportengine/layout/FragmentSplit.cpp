/*
 * Divides a laid-out fragment at a vertical offset so pagination can carry its lower part to a new
 * page. chooseCut and cutBetweenLines pick the offset. splitFragment walks the paint order and
 * hands each text, rect, line and image to the upper part, the lower part or both, shifting what
 * goes below up by the cut. Page-number texts keep their reference in whichever part receives
 * them, and break points past the cut move into the lower part.
 */
#include "FragmentSplit.h"

#include "reportengine/fill/PrimitiveLists.h"

#include <QStringList>

namespace reportengine {

namespace {

// `pageNumber` is the variable a page-number text prints, null for other texts.
void splitText(const TextRun& text, const SystemVariable* pageNumber, Micrometres cut,
               Micrometres lineHeight, Fragment& above, Fragment& below) {
    // The reference records the part's text count just before the run is added, so it names the
    // run's slot in that part.
    auto addTo = [&](Fragment& part, TextRun run) {
        if (pageNumber)
            part.pageNumbers.push_back({std::uint32_t(part.texts.size()), pageNumber});
        primitives::add(part, std::move(run));
    };
    // A text that ends at or above the cut stays whole above.
    if (text.box.bottom() <= cut) {
        addTo(above, text);
        return;
    }
    const QStringList lines = text.text.split(u'\n');
    qsizetype fitting = 0;
    // Counts lines whose full height ends by the cut: with top 1000, line height 400 and cut 2000,
    // lines end at 1400 and 1800, and a third would end at 2200, so fitting is 2.
    while (fitting < lines.size() && text.box.top + (fitting + 1) * lineHeight <= cut)
        ++fitting;
    if (fitting > 0) {
        TextRun top = text;
        top.text = lines.mid(0, fitting).join(u'\n');
        // The upper run is never taller than the original box.
        top.box.height = std::min(text.box.height, Micrometres(fitting) * lineHeight);
        addTo(above, std::move(top));
    }
    if (fitting < lines.size()) {
        TextRun rest = text;
        rest.text = lines.mid(fitting).join(u'\n');
        const Micrometres restTop = text.box.top + Micrometres(fitting) * lineHeight;
        // The rest starts where the first line that does not fit starts, measured from the cut; 0
        // when that point is above the cut. A text wholly below the cut, top 2500 with cut 2000,
        // gets top 500.
        rest.box.top = std::max(Micrometres(0), restTop - cut);
        // At least one line tall, so the remaining lines keep room even when the original box
        // ended sooner.
        rest.box.height = std::max(text.box.bottom() - restTop, lineHeight);
        addTo(below, std::move(rest));
    }
}

void splitRect(const Rect& rect, Micrometres cut, Fragment& above, Fragment& below) {
    if (rect.box.bottom() <= cut) {
        primitives::add(above, rect);
        return;
    }
    if (rect.box.top >= cut) {
        Rect moved = rect;
        moved.box.top -= cut;
        primitives::add(below, moved);
        return;
    }
    // A frame crossing the cut becomes two: top 1500, height 1000, cut 2000 gives an upper rect of
    // height 500 and a lower one at 0, also 500 tall.
    Rect top = rect;
    top.box.height = cut - rect.box.top;
    primitives::add(above, top);
    Rect rest = rect;
    rest.box.top = 0;
    rest.box.height = rect.box.bottom() - cut;
    primitives::add(below, rest);
}

void splitLine(const Line& line, Micrometres cut, Fragment& above, Fragment& below) {
    const Micrometres top = std::min(line.from.y, line.to.y);
    const Micrometres bottom = std::max(line.from.y, line.to.y);
    // A horizontal line lying exactly on the cut goes below, at 0, not above.
    if (bottom <= cut && !(top == bottom && top == cut)) {
        primitives::add(above, line);
        return;
    }
    if (top >= cut) {
        Line moved = line;
        moved.from.y -= cut;
        moved.to.y -= cut;
        primitives::add(below, moved);
        return;
    }
    // The upper piece runs from the line's top to the cut and the lower from 0 to bottom minus
    // cut; from is always the upper end.
    Line upper = line;
    upper.from.y = top;
    upper.to.y = cut;
    primitives::add(above, upper);
    Line lower = line;
    lower.from.y = 0;
    lower.to.y = bottom - cut;
    primitives::add(below, lower);
}

} // namespace

// The last break point in list order that fits; one equal to available counts as fitting.
Micrometres chooseCut(const Fragment& fragment, Micrometres available) {
    Micrometres cut = 0;
    for (Micrometres point : fragment.breakPoints) {
        if (point <= available)
            cut = point;
    }
    return cut;
}

Micrometres cutBetweenLines(const Fragment& fragment, Micrometres available,
                            const std::vector<FontSpec>& fonts) {
    // The cut only moves up, and each later text is tested against the cut as already lowered.
    Micrometres cut = available;
    for (const TextRun& text : fragment.texts) {
        if (text.box.top >= cut || text.box.bottom() <= cut)
            continue;
        // The line height is kept at least 1 so the division below never divides by zero.
        const Micrometres line = std::max(fonts.at(text.font).lineHeight, Micrometres(1));
        const Micrometres fullLines = (cut - text.box.top) / line;
        const Micrometres lastFitting = text.box.top + fullLines * line;
        cut = std::min(cut, std::min(lastFitting, text.box.bottom()));
    }
    // A cut of 0 would divide nothing, so available is returned and the text is cut through there.
    return cut > 0 ? cut : available;
}

void splitFragment(const Fragment& fragment, Micrometres cut, const std::vector<FontSpec>& fonts,
                   Fragment& above, Fragment& below) {
    above.clear();
    below.clear();
    // Page-number references become a per-text lookup, so each text is split knowing whether it
    // prints the page number.
    std::vector<const SystemVariable*> pageNumbers(fragment.texts.size(), nullptr);
    for (const PageNumberRef& ref : fragment.pageNumbers)
        pageNumbers[ref.text] = ref.variable;
    // Walking paintOrder rather than each list keeps the painting order within both parts.
    for (const PaintItem& item : fragment.paintOrder) {
        switch (item.kind) {
        case PrimitiveKind::Text: {
            const TextRun& text = fragment.texts[item.index];
            splitText(text, pageNumbers[item.index], cut, fonts.at(text.font).lineHeight, above,
                      below);
            break;
        }
        case PrimitiveKind::Rect:
            splitRect(fragment.rects[item.index], cut, above, below);
            break;
        case PrimitiveKind::Line:
            splitLine(fragment.lines[item.index], cut, above, below);
            break;
        case PrimitiveKind::Image: {
            Image image = fragment.images[item.index];
            // Images are never divided: one that starts above the cut goes whole above, even if it
            // reaches past the cut.
            if (image.target.top < cut) {
                primitives::add(above, std::move(image));
            } else {
                image.target.top -= cut;
                primitives::add(below, std::move(image));
            }
            break;
        }
        }
    }
    above.height = cut;
    below.height = fragment.height - cut;
    for (Micrometres point : fragment.breakPoints) {
        // Break points at or above the cut are dropped; later ones shift up by the cut.
        if (point > cut)
            below.breakPoints.push_back(point - cut);
    }
}

} // namespace reportengine

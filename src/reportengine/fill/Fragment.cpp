/*
 * Resets and concatenates fragments. append rebases the other fragment's page-number references by
 * this fragment's text count before its primitives are appended, because that count is where its
 * texts will start, and it moves the primitives and break points down by top.
 */
#include "Fragment.h"

#include "PrimitiveLists.h"

namespace reportengine {

void Fragment::clear() {
    height = 0;
    texts.clear();
    rects.clear();
    lines.clear();
    images.clear();
    paintOrder.clear();
    pageNumbers.clear();
    breakPoints.clear();
}

void Fragment::append(const Fragment& other, Micrometres top) {
    for (const PageNumberRef& ref : other.pageNumbers)
        pageNumbers.push_back({std::uint32_t(texts.size()) + ref.text, ref.variable});
    primitives::appendMoved(*this, other, 0, top);
    for (Micrometres point : other.breakPoints)
        breakPoints.push_back(point + top);
}

} // namespace reportengine

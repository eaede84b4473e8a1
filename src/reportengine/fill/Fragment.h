#pragma once

#include "reportengine/page/PageModel.h"

#include <vector>

namespace reportengine {

class SystemVariable;

// A text run whose page number is only known once it is placed on a page.
struct PageNumberRef {
    std::uint32_t text; // index into the texts of its fragment or page
    const SystemVariable* variable;
};

// Primitives of one printed band instance (or a run of them) before it is placed on a
// page: x on the paper, y from the top of the fragment.
struct Fragment {
    Micrometres height = 0;
    std::vector<TextRun> texts;
    std::vector<Rect> rects;
    std::vector<Line> lines;
    std::vector<Image> images;
    std::vector<PaintItem> paintOrder;
    std::vector<PageNumberRef> pageNumbers;
    // Offsets where the fragment may be divided between two pages, ascending.
    std::vector<Micrometres> breakPoints;

    bool isEmpty() const { return paintOrder.empty(); }
    void clear();
    // Appends `other` with its top at `top`.
    void append(const Fragment& other, Micrometres top);
};

} // namespace reportengine

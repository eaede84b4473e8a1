#pragma once

#include "reportengine/model/Band.h"

#include <vector>

namespace reportengine {

// Where each element of one band instance ends up once stretching texts, sub-reports,
// hidden elements, moved regions and elements placed relative to others are taken into
// account, and how tall the band then is.
class BandLayout {
public:
    struct Item {
        bool printed = false;
        Box box;                // design box, after auto size and growth of its own content
        Micrometres growth = 0; // how much taller its content made it
    };

    // `items` holds one entry per element of the band, in the band's order.
    BandLayout(const Band& band, std::vector<Item>& items);

    // Final box of element i, relative to the band's top-left corner.
    Box finalBox(std::size_t i) const;
    Micrometres height() const { return m_height; }

private:
    Micrometres ownShift(std::size_t i);
    Micrometres effectiveGrowth(std::size_t i);
    Micrometres regionGrowth(std::size_t region);
    Micrometres totalShift(std::size_t i) const;
    std::size_t indexOf(const Element* element) const;
    void computeHeight();

    const Band& m_band;
    std::vector<Item>& m_items;
    std::vector<Micrometres> m_ownShift;
    std::vector<bool> m_shiftDone;
    Micrometres m_height = 0;
};

} // namespace reportengine

#pragma once

#include "PageWriter.h"
#include "reportengine/fill/Totals.h"

namespace reportengine {

// A group that must not be split while it fits on a page: where it began, and the totals
// and record of that moment, so that if it overflows it can be cut from its page and
// pasted on a new one whose header and footer show what they showed where it began.
struct KeptRange {
    bool active = false;
    bool moved = false; // already moved once: if it overflows again, it is split
    std::size_t level = 0;
    PageWriter::Marker start;
    Totals::Snapshot totals;
    int row = 0;

    void begin(std::size_t groupLevel, const PageWriter::Marker& marker, Totals::Snapshot snapshot,
               int record) {
        *this = {true, false, groupLevel, marker, std::move(snapshot), record};
    }
    void end() { active = false; }
};

} // namespace reportengine

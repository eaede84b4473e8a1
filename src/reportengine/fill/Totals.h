#pragma once

#include "reportengine/model/Band.h"
#include "reportengine/model/Calc.h"

#include <QHash>
#include <vector>

namespace reportengine {

class DataCursor;

// The running counts and sums of one report (a sub-report keeps its own). Each detail
// record adds to all of them; opening a group restarts those tied to it. A snapshot lets
// a page that is moved be headed and footed with the totals of where it began.
class Totals {
public:
    using Snapshot = std::vector<double>;

    void collect(const Band& band);
    void accumulate(const DataCursor& cursor);
    void reset(const Group* group);
    double value(const Calc& calc) const;

    Snapshot snapshot() const { return m_values; }
    void restore(const Snapshot& snapshot) { m_values = snapshot; }

private:
    std::vector<const Calc*> m_calcs;
    std::vector<double> m_values;
    QHash<const Calc*, std::size_t> m_index;
};

} // namespace reportengine

#pragma once

#include <QVector>

namespace controls {

// Widths for columns that share the available width equally, none narrower than its
// minimum: a column whose share falls short keeps its minimum and the others share the rest.
// The widths add up to the available width unless the minimums alone exceed it.
QVector<int> sharedWidths(const QVector<int>& minimums, int available);

} // namespace controls

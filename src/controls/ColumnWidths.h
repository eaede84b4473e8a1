#pragma once

#include <QVector>

namespace controls {

// Widths for columns that share the available width in proportion to their present widths,
// none narrower than its minimum; the widths add up to the available width unless the
// minimums alone exceed it. Columns of no present width share equally.
QVector<int> sharedWidths(const QVector<int>& present, const QVector<int>& minimums, int available);

} // namespace controls

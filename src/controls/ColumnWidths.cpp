/*
 * Finds equal widths by repeated passes: each pass divides what the pinned columns leave among the
 * others, pins any column whose share falls below its minimum, and repeats until no column is
 * newly pinned.
 */
#include "ColumnWidths.h"

namespace controls {

QVector<int> sharedWidths(const QVector<int>& minimums, int available) {
    const int count = int(minimums.size());
    QVector<bool> atMinimum(count, false);
    QVector<int> widths = minimums;
    for (bool changed = true; changed;) {
        changed = false;
        qint64 rest = available;
        QVector<int> sharing;
        for (int i = 0; i < count; ++i) {
            if (atMinimum[i])
                rest -= minimums[i];
            else
                sharing.append(i);
        }
        // Every column pinned, or no columns at all: the widths are the minimums.
        if (sharing.isEmpty())
            break;
        // Example: minimums 50, 10, 10 over 100 give a share of 33, so the first column pins at
        // 50; the next pass splits the remaining 50 into 25 and 25.
        const qint64 share = rest / sharing.size();
        for (int i : sharing) {
            widths[i] = int(share);
            if (widths[i] < minimums[i]) {
                atMinimum[i] = true;
                widths[i] = minimums[i];
                changed = true;
            }
        }
        // What the division leaves goes to the last sharing column, as a stretched last
        // column would take it.
        if (!changed)
            widths[sharing.last()] += int(rest - share * sharing.size());
    }
    return widths;
}

} // namespace controls

#include "ColumnWidths.h"

namespace controls {

QVector<int> sharedWidths(const QVector<int>& present, const QVector<int>& minimums,
                          int available) {
    const int count = int(present.size());
    QVector<int> widths(count, 0);
    QVector<bool> atMinimum(count, false);
    // A column whose share falls below its minimum keeps the minimum; the others share what
    // is left, until no share falls short.
    for (bool changed = true; changed;) {
        changed = false;
        qint64 free = available;
        qint64 weightSum = 0;
        int freeCount = 0;
        int lastFree = -1;
        for (int i = 0; i < count; ++i) {
            if (atMinimum[i]) {
                free -= minimums[i];
            } else {
                weightSum += qMax(0, present[i]);
                ++freeCount;
                lastFree = i;
            }
        }
        if (lastFree < 0)
            break;
        qint64 given = 0;
        for (int i = 0; i < count; ++i) {
            if (atMinimum[i]) {
                widths[i] = minimums[i];
                continue;
            }
            const qint64 weight = weightSum > 0 ? qMax(0, present[i]) : 1;
            const qint64 weights = weightSum > 0 ? weightSum : freeCount;
            widths[i] = int(free * weight / weights);
            given += widths[i];
        }
        widths[lastFree] += int(free - given);
        for (int i = 0; i < count; ++i)
            if (!atMinimum[i] && widths[i] < minimums[i]) {
                atMinimum[i] = true;
                changed = true;
            }
    }
    for (int i = 0; i < count; ++i)
        if (atMinimum[i])
            widths[i] = minimums[i];
    return widths;
}

} // namespace controls

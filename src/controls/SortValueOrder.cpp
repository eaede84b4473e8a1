/*
 * Orders two cell values with nulls last, two strings by the collator, and anything else by
 * QVariant's own comparison.
 */
#include "SortValueOrder.h"

namespace controls {

bool sortsBefore(const QVariant& left, const QVariant& right, const QCollator& collator) {
    // Two nulls compare equal, so neither sorts before the other.
    if (!left.isValid() || !right.isValid())
        return left.isValid() && !right.isValid();
    if (left.typeId() == QMetaType::QString && right.typeId() == QMetaType::QString)
        return collator.compare(left.toString(), right.toString()) < 0;
    return QVariant::compare(left, right) == QPartialOrdering::Less;
}

} // namespace controls

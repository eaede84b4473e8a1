#pragma once

#include <QCollator>
#include <QVariant>

namespace controls {

// Whether one cell's value sorts before another's in ascending order: numbers as numbers,
// dates by time, text in the collator's order; null (an invalid variant) after every value.
bool sortsBefore(const QVariant& left, const QVariant& right, const QCollator& collator);

} // namespace controls

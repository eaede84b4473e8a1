/*
 * Compares each group's break field in the current record and the next one, outermost group first,
 * and returns the first level where they differ.
 */
#include "GroupBreaks.h"

#include "reportengine/data/DataCursor.h"

namespace reportengine {

std::size_t nextBreakLevel(const DataCursor& cursor,
                           const std::vector<std::unique_ptr<Group>>& groups) {
    for (std::size_t level = 0; level < groups.size(); ++level) {
        const QString& field = groups[level]->breakField();
        if (cursor.value(field) != cursor.lookAhead(field))
            return level;
    }
    return groups.size();
}

} // namespace reportengine

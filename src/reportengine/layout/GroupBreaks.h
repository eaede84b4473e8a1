#pragma once

#include "reportengine/model/Group.h"

#include <memory>
#include <vector>

namespace reportengine {

class DataCursor;

// The outermost group that the next record breaks (a break of an outer group breaks every
// inner one too); groups.size() when the next record stays in every group.
std::size_t nextBreakLevel(const DataCursor& cursor,
                           const std::vector<std::unique_ptr<Group>>& groups);

} // namespace reportengine

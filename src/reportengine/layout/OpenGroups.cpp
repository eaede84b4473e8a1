/*
 * Builds the headers a new page repeats from the open flags that open and close keep, in level
 * order.
 */
#include "OpenGroups.h"

#include "reportengine/model/Group.h"

namespace reportengine {

std::vector<const Group*> OpenGroups::headersToReprint(std::size_t limit,
                                                       std::ptrdiff_t footerLevel) const {
    std::vector<const Group*> headers;
    // Levels at or past limit, or past the group list, are never included.
    for (std::size_t level = 0; level < limit && level < m_groups.size(); ++level) {
        if (m_open[level] &&
            (m_groups[level]->reprintHeader() || std::ptrdiff_t(level) == footerLevel))
            headers.push_back(m_groups[level]);
    }
    return headers;
}

} // namespace reportengine

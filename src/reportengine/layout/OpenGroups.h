#pragma once

#include <cstddef>
#include <vector>

namespace reportengine {

class Group;

// Which groups have printed their header and not yet their footer, to head a new page
// with them again, outermost first.
class OpenGroups {
public:
    explicit OpenGroups(std::vector<const Group*> groups)
        : m_groups(std::move(groups)), m_open(m_groups.size(), false) {}

    void open(std::size_t level) { m_open[level] = true; }
    void close(std::size_t level) { m_open[level] = false; }

    // Headers for a new page: open groups above `limit` that reprint their header, and the
    // group whose footer is being printed, which never starts a page without its header.
    std::vector<const Group*> headersToReprint(std::size_t limit, std::ptrdiff_t footerLevel) const;

private:
    std::vector<const Group*> m_groups;
    std::vector<bool> m_open;
};

} // namespace reportengine

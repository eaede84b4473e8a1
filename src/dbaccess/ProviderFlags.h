#pragma once

#include <QFlags>

namespace dbaccess {

// What a provider does with a column when it writes a client dataset's changes back:
// write it, compare it in the row-locating condition, take it as the row's key, hide it.
enum ProviderFlag {
    pfInUpdate = 0x1,
    pfInWhere = 0x2,
    pfInKey = 0x4,
    pfHidden = 0x8,
};
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)

} // namespace dbaccess

Q_DECLARE_OPERATORS_FOR_FLAGS(dbaccess::ProviderFlags)

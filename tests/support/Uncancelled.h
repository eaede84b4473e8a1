#pragma once

#include "dbaccess/Cancellation.h"

namespace testsupport {

// The cancellation of a statement that nobody stops.
inline dbaccess::Cancellation& uncancelled() {
    thread_local dbaccess::Cancellation never;
    return never;
}

} // namespace testsupport

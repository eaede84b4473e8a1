#pragma once

#include "dbaccess/DbError.h"

#include <QString>

namespace testsupport {

// The message of the DbError that the call throws, or empty text when it throws none.
template <typename Call> QString errorOf(Call&& call) {
    try {
        call();
    } catch (const dbaccess::DbError& error) {
        return error.message();
    }
    return {};
}

} // namespace testsupport

#pragma once

#include "dbaccess/Params.h"

namespace dbaccess::sqlite::test {

// The parameters of a statement as the module's queries build them.
inline Params paramsOf(const QString& sql) {
    Params params;
    params.rebuild(scanParamNames(sql));
    return params;
}

} // namespace dbaccess::sqlite::test

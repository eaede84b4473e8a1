#pragma once

#include "StatementClock.h"

#include <QString>
#include <memory>

struct sqlite3;

namespace dbaccess::sqlite {

// Registers on the handle the SQL functions through which translated statements keep
// Oracle's semantics: ora_concat, ora_upper, ora_lower, ora_to_char, ora_to_date,
// ora_to_number, ora_trim, ora_substr, ora_div, ora_sysdate, ora_user, and a LIKE that is
// case-sensitive and counts characters. `userName` is what USER returns (in upper case).
// The returned clock gives SYSDATE: start it before each statement. Throws DbError.
std::shared_ptr<StatementClock> registerOracleFunctions(sqlite3* db,
                                                        const QString& userName = QString());

} // namespace dbaccess::sqlite

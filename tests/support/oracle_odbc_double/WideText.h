#pragma once

#include <QString>
#include <sqltypes.h>

namespace oracledouble {

// Text the client passed as UTF-16, `length` characters or up to its zero (SQL_NTS).
QString wideText(const SQLWCHAR* text, SQLINTEGER length);

// Writes as much of `text` as fits into `capacity` characters, followed by a zero; true when
// it had to cut. A null target takes nothing.
bool putWideText(const QString& text, SQLWCHAR* target, SQLLEN capacity);

} // namespace oracledouble

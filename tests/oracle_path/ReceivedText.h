#pragma once

#include "OracleDouble.h"

#include <string>
#include <vector>

// One binding as the stand-in received it: "position C-type SQL-type size digits = value",
// with "null" for a null, and the Oracle type it is bound as before the "=" where the record
// knows it ("4 SQL_C_WCHAR SQL_VARCHAR 4 0 VARCHAR2 = 1234").
std::string bindingText(const QJsonValue& binding);

// Every statement received, each followed by its bindings indented, so that a failure shows
// the line that differs.
std::vector<std::string> receivedText(const OracleDataSource& source);

#pragma once

#include "OracleDouble.h"

#include <string>
#include <vector>

// One binding as the stand-in received it: "position C-type SQL-type size digits = value",
// with "null" for a null.
std::string bindingText(const QJsonValue& binding);

// Every statement received, each followed by its bindings indented, so that a failure shows
// the line that differs.
std::vector<std::string> receivedText(const OracleDataSource& source);

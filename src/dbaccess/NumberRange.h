#pragma once

#include <QString>
#include <optional>

namespace dbaccess {

// Oracle's NUMBER holds magnitudes below 1e126 and keeps none below 1e-130: the value as
// Oracle would hold it (a magnitude too small becomes zero), or nothing when it is too
// large, infinite or not a number.
std::optional<double> asOracleNumber(double value);

// "ORA-01426: numeric overflow", with what overflowed when it is known.
QString numericOverflowMessage(const QString& detail = QString());

} // namespace dbaccess

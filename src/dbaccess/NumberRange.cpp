#include "NumberRange.h"

#include <cmath>

namespace dbaccess {

namespace {

constexpr double largestMagnitude = 1e126;
constexpr double smallestMagnitude = 1e-130;

} // namespace

std::optional<double> asOracleNumber(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < largestMagnitude))
        return std::nullopt;
    return magnitude < smallestMagnitude ? 0.0 : value;
}

QString numericOverflowMessage(const QString& detail) {
    const QString message = QStringLiteral("ORA-01426: numeric overflow");
    return detail.isEmpty() ? message : message + QStringLiteral(" (%1)").arg(detail);
}

} // namespace dbaccess

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace dbaccess {

// Dates are stored and bound as "YYYY-MM-DD HH:MM:SS", formatted by our own code so that
// text order is date order whatever the locale.
QString toDbDateText(const QDateTime& value);
std::optional<QDateTime> fromDbDateText(const QString& text);

} // namespace dbaccess

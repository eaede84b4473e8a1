#pragma once

#include <QLatin1StringView>
#include <QString>

namespace dbaccess {
class Connection;
}

namespace data {

// Names of the connection-parameter keys that the host sends.
inline constexpr QLatin1StringView ServerNameKey{"SERVER NAME"};
inline constexpr QLatin1StringView UserNameKey{"USER NAME"};
inline constexpr QLatin1StringView PasswordKey{"PASSWORD"};
inline constexpr QLatin1StringView DefaultCompanyKey{"DEFAULT COMPANY"};
inline constexpr QLatin1StringView RolePasswordKey{"ROLE PASSWORD"};

// Puts the host's connection text into a connection that is about to open: database, user
// and password always (empty when the key is missing), the company and role password as
// extra parameters that an empty value removes.
void applyConnectionText(dbaccess::Connection& connection, const QString& text);

} // namespace data

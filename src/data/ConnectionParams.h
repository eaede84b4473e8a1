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

// A connection text is a handful of short lines: a longer one is not a connection text.
inline constexpr qsizetype largestConnectionText = 64 * 1024;

// Puts the host's connection text into a connection that is about to open: database, user
// and password always (empty when the key is missing), the company and role password as
// extra parameters that an empty value removes. A text longer than largestConnectionText, or
// a value holding a control character (a NUL byte would cut it short where a driver reads C
// text) or bytes that were not text in the system's encoding, is refused with DbError naming
// the key, never the value, and the connection is left as it was.
void applyConnectionText(dbaccess::Connection& connection, const QString& text);

} // namespace data

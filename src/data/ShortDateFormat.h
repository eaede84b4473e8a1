#pragma once

#include <QString>

namespace data {

// The module's own short date format: every date the module turns into text, or reads from
// text, without a format of its own uses it. It starts as the user's locale format; the
// module sets it when it loads. The host's settings are apart from it.
QString shortDateFormat();
void setShortDateFormat(const QString& format);

} // namespace data

#pragma once

#include <QLocale>
#include <QString>

namespace reportengine {

// A number printed with a display format of the designer's kind: up to three sections
// "positive;negative;zero", each a literal prefix, a digit pattern of '#', '0', ',' and
// '.', and a literal suffix. ',' asks for thousands separators, the digits after '.'
// give the decimals ('0' always printed, '#' only when not zero). The separators are the
// locale's: "#,0.000;-#,0.000" prints 1234.5 as "1.234,500" for pt_BR.
QString formatNumber(double value, const QString& format, const QLocale& locale);

} // namespace reportengine

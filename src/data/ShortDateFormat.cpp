/*
 * Keeps one module-wide short date format in a function-local static, which is initialised from
 * the locale on first use and then read or replaced.
 */
#include "ShortDateFormat.h"

#include <QLocale>

namespace data {
namespace {

QString& format() {
    // Initialised once, on the first call of either accessor.
    static QString current = QLocale().dateFormat(QLocale::ShortFormat);
    return current;
}

} // namespace

QString shortDateFormat() {
    return format();
}

void setShortDateFormat(const QString& value) {
    format() = value;
}

} // namespace data

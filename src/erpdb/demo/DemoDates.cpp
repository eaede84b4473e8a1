/*
 * Formats a plant day and a count of seconds after midnight as a database timestamp, split into
 * hours, minutes and seconds.
 */
#include "DemoDates.h"

namespace erpdb::demo {

QString demoDateTime(QDate day, int secondsAfterMidnight) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", day.year(), day.month(), day.day(),
                             secondsAfterMidnight / 3600, secondsAfterMidnight / 60 % 60,
                             secondsAfterMidnight % 60);
}

} // namespace erpdb::demo

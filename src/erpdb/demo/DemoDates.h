#pragma once

#include <QDate>
#include <QString>

namespace erpdb::demo {

// A moment of a plant day as the database keeps it ("YYYY-MM-DD HH:MM:SS").
QString demoDateTime(QDate day, int secondsAfterMidnight = 0);

} // namespace erpdb::demo

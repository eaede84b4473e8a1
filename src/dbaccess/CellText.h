#pragma once

#include "Table.h"

#include <QLocale>
#include <QString>

namespace dbaccess {

// The text of one cell as the workstation shows it: empty for null (or no row), numbers as
// Oracle prints them in the locale (the workstation's unless given), dates as "dd/mm/yyyy"
// with the time when it is not midnight.
QString cellText(const Table& table, int row, int column, const QLocale& locale = QLocale());

} // namespace dbaccess

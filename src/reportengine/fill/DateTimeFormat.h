#pragma once

#include <QString>

namespace reportengine {

// The designer's date-time format ("dd/mm/yyyy hh:mm", where "mm" after an hour and "nn"
// are minutes) written as a Qt format ("dd/MM/yyyy hh:mm").
QString qtDateTimeFormat(const QString& designFormat);

} // namespace reportengine

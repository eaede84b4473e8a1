#pragma once

#include <QDateTime>

// Whether the database server's clock and this computer's agree within three hours, both
// ways; exactly three hours apart still agree. A report of shipments stamped by a clock
// that far off would mislead, so the window does not open then.
bool R14RelogiosConferem(const QDateTime& servidor, const QDateTime& local);

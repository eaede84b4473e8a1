#pragma once

#include <QString>
#include <string>

namespace reportengine {

// Whether the print server keeps the job it numbered `id` on `queue`, so that a job it
// dropped never counts as printed: throws std::runtime_error, with the server's reason, when
// the job is not there or was cancelled or aborted, or the server cannot be asked.
void confirmKept(const QString& queue, int id);

// What a queue that refused the report is told with: its name and the server's reason.
std::string queueRefused(const QString& queue, const QString& reason);

} // namespace reportengine

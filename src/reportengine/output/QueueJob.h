#pragma once

#include <QString>
#include <string>

namespace reportengine {

// One print on a queue of the print server, watched from before its job is sent: once it is,
// confirm() says whether the server has the job, so a job it refused or dropped never counts
// as printed.
class QueueJob {
public:
    // Notes the user's newest job on `queue`; throws std::runtime_error when the server cannot
    // be asked.
    explicit QueueJob(const QString& queue);

    // The server's number of the job sent since; throws std::runtime_error, with the server's
    // reason, when the job never reached the queue or was dropped there.
    int confirm() const;

private:
    QString m_queue;
    int m_before = 0;
};

// What a queue that refused the report is told with: its name and the server's reason.
std::string queueRefused(const QString& queue, const QString& reason);

} // namespace reportengine

#pragma once

#include <QString>
#include <vector>

namespace reportengine {

// A queue of the workstation's print server: whether it would print a job now, and why not.
struct PrintQueue {
    enum class State { Idle, Printing, Stopped };

    QString name;
    bool accepting = false;
    State state = State::Idle;
    // Why it is as it is, in the server's or an operator's words; empty when nothing is said.
    QString reason;
};

// Every queue of the server, by name. Throws std::runtime_error when the server cannot be asked.
std::vector<PrintQueue> printQueues();

// One queue; throws std::runtime_error when the server does not know it or cannot be asked.
PrintQueue printQueue(const QString& name);

// Throws std::runtime_error, with the server's reason, when the queue would not print a job
// now: stopped (it would hold the job) or not accepting jobs.
void refuseUnlessReady(const PrintQueue& queue);

// One line per queue: its name, whether it accepts jobs, idle, printing or stopped, and the
// reason, separated by tabs.
QString queueListing(const std::vector<PrintQueue>& queues);

} // namespace reportengine

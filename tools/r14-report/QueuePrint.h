#pragma once

#include <QString>

namespace reportengine {
struct Document;
}

// Sends the report's pages to the print queue, `copies` of them, as the report window prints:
// the report's PDF handed to the queue, whose filters make of it what the printer takes;
// answers the print server's number of the job.
// Throws std::runtime_error with the server's reason when the job was refused or never
// reached the queue.
int printOnQueue(const reportengine::Document& pages, const QString& queue, int copies);

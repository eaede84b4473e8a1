#pragma once

#include <QString>

class QPrinter;

namespace reportengine {

// A job handed to a print queue: the number the server gave it, or why it refused it.
struct SentJob {
    int id = 0;
    QString failure; // the server's reason; empty once queued
};

// Hands a PDF file to the queue the printer names on the workstation's print server (CUPS),
// with the copies, their collation and the sides the print dialog left set on the printer;
// the server's filters turn the PDF into what the printer takes.
SentJob sendToQueue(const QPrinter& printer, const QString& pdf, const QString& title);

} // namespace reportengine

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cups/ipp.h>
#include <memory>
#include <vector>

namespace testsupport {

// A print job as the server recorded it.
struct PrintJob {
    int id = 0;
    QString queue;
    QString name;
    QString state; // the job-state keyword: pending, held, processing, completed, aborted...
    int copies = 1;
    // Pages printed, each copy counted (the filters' page accounting).
    int impressions = 0;

    bool finished() const;
};

// A real print server (cupsd) of the test's own: its configuration, spool, logs and socket
// in one temporary folder, nothing of the machine's print system read or changed. Clients
// reach it through CUPS_SERVER set to socket(). Its PDF queues print through the cups-pdf
// backend into folders of their own. Destroying it stops the server and removes the folder.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Why it is not running; empty when it is.
    const QString& failure() const { return m_failure; }
    // True when the machine cannot run it at all (not why a test should fail).
    bool cannotRunHere() const { return m_cannotRunHere; }

    QString socket() const;

    // Each answers empty when the server did it, otherwise the server's reason.
    QString addPdfQueue(const QString& queue);
    QString stop(const QString& queue, const QString& reason);
    QString rejectJobs(const QString& queue, const QString& reason);

    // A queue that would not print, and what a refusal of it says.
    struct UnreadyQueue {
        QString queue;
        QString said;
    };
    // PARADA stopped for want of paper, RECUSA rejecting jobs while it is mended; empty when
    // the server made both, otherwise its reason.
    QString addQueuesThatWouldNotPrint();
    static std::vector<UnreadyQueue> queuesThatWouldNotPrint();

    // Every job the queue was given, finished or not, oldest first.
    std::vector<PrintJob> jobs(const QString& queue) const;
    // The job once it finished, or as it stood when `deadline` ran out (id 0: unknown job).
    PrintJob waitUntilFinished(int job, std::chrono::milliseconds deadline) const;
    // The PDF the job's queue wrote for it; empty when there is none.
    QString pdfOf(const PrintJob& job) const;
    // The server's own log, to show why a job went wrong.
    QString log() const;

private:
    void start();
    bool answers();
    QString outputFolder(const QString& queue) const;
    // An operator's order to a queue, with the reason the queue shows from then on.
    QString tellQueue(ipp_op_t operation, const QString& queue, const QString& reason) const;

    QTemporaryDir m_folder;
    QProcess m_cupsd;
    QString m_failure;
    bool m_cannotRunHere = false;
};

// Starts `server` for one test from its SetUp: skips the test on a machine that cannot run a
// print server, fails it when the server did not start.
void startPrintServer(std::unique_ptr<PrintServer>& server);

} // namespace testsupport

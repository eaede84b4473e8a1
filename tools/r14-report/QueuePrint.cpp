/*
 * Prints a report document on a named CUPS queue and asks the print server whether the job
 * arrived. printOnQueue reads the user's newest job id on the queue, prints through QPrinter, then
 * reads the newest job again. An id no higher than before means nothing reached the queue, and a
 * canceled or aborted state means the server dropped the job. newestJob sends an IPP Get-Jobs
 * request and walks each job group of the answer with jobFrom.
 */
#include "QueuePrint.h"

#include "CupsServer.h"

#include "reportengine/output/PrintDevice.h"

#include <QPrinter>
#include <QStringList>
#include <iterator>
#include <stdexcept>

namespace {

// A job of the workstation's user on the queue, as the server keeps it.
struct QueuedJob {
    int id = 0;
    // Stays pending when the answer carries no job-state for the job.
    int state = IPP_JSTATE_PENDING;
    QStringList reasons;
};

// Advances the caller's attribute in place: it reads one job group and stops at the first
// attribute outside it, so newestJob's loop resumes from there without re-reading.
QueuedJob jobFrom(ipp_t* response, ipp_attribute_t*& attribute) {
    QueuedJob job;
    for (; attribute && ippGetGroupTag(attribute) == IPP_TAG_JOB;
         attribute = ippNextAttribute(response)) {
        const QByteArray name = ippGetName(attribute);
        if (name == "job-id")
            job.id = ippGetInteger(attribute, 0);
        else if (name == "job-state")
            job.state = ippGetInteger(attribute, 0);
        else if (name == "job-state-reasons") {
            // job-state-reasons is multi-valued, so every value is collected for the message.
            for (int i = 0; i < ippGetCount(attribute); ++i)
                job.reasons << QString::fromUtf8(ippGetString(attribute, i, nullptr));
        }
    }
    return job;
}

// The user's newest job on the queue, finished or not; id 0 when there is none.
QueuedJob newestJob(const QString& queue) {
    static const char* const wanted[] = {"job-id", "job-state", "job-state-reasons"};
    ipp_t* request = queueRequest(IPP_OP_GET_JOBS, queue);
    // "all" includes completed jobs, so a job that finished before the second query is still seen.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    // Limits the answer to the requesting user's jobs, so other users' printing does not move the
    // newest id.
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    const CupsAnswer answer = CupsServer().ask(request);
    if (!answer.ok())
        throw std::runtime_error(QStringLiteral("não foi possível consultar os trabalhos da "
                                                "impressora \"%1\": %2")
                                     .arg(queue, answer.reason)
                                     .toStdString());
    QueuedJob newest;
    ipp_attribute_t* attribute = ippFirstAttribute(answer.response.get());
    while (attribute) {
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB) {
            attribute = ippNextAttribute(answer.response.get());
            continue;
        }
        const QueuedJob job = jobFrom(answer.response.get(), attribute);
        // The job with the highest id is taken as the newest. With no job group in the answer,
        // newest keeps id 0.
        if (job.id > newest.id)
            newest = job;
    }
    return newest;
}

std::runtime_error refused(const QString& queue, const QString& reason) {
    return std::runtime_error(QStringLiteral("a impressora \"%1\" recusou o relatório: %2")
                                  .arg(queue, reason)
                                  .toStdString());
}

} // namespace

int printOnQueue(const reportengine::Document& pages, const QString& queue, int copies) {
    // Read before printing. For example, 41 here and 41 again afterwards means the job never
    // reached the queue.
    const int before = newestJob(queue).id;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    // Qt keeps the default printer, or writes a PDF file, when it does not see the one named.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != queue)
        throw std::runtime_error(
            QStringLiteral("a impressora \"%1\" não aparece entre as impressoras deste computador")
                .arg(queue)
                .toStdString());
    // The count goes with the job, so the server prints the copies.
    printer.setCopyCount(copies);
    const reportengine::PrintOutcome printed = reportengine::print(printer, pages);
    if (printed.result != reportengine::OutputResult::Done)
        throw std::runtime_error(printed.failure.toStdString());
    const QueuedJob job = newestJob(queue);
    if (job.id <= before)
        throw refused(queue, QStringLiteral("o trabalho não chegou à fila"));
    // A job the server has already canceled or aborted counts as refused, and its reasons are
    // joined into the message.
    if (job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED)
        throw refused(queue, QStringLiteral("o trabalho %1 foi descartado (%2)")
                                 .arg(job.id)
                                 .arg(job.reasons.join(QStringLiteral(", "))));
    return job.id;
}

/*
 * Asks the print server over IPP for the state of one job and turns a job it does not know, or one
 * it cancelled or aborted, into a std::runtime_error. confirmKept builds a get-job-attributes
 * request with jobRequest, sends it through a CupsServer and reads the job's state and reasons
 * from the answer. queueRefused builds the message shared by every refusal, naming the queue and
 * the reason.
 */
#include "QueueJob.h"

#include "CupsServer.h"

#include <QStringList>
#include <iterator>
#include <stdexcept>

namespace reportengine {

void confirmKept(const QString& queue, int id) {
    // Naming only the state and its reasons keeps the request to the two attributes read below.
    static const char* const wanted[] = {"job-state", "job-state-reasons"};
    ipp_t* request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, id);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    const CupsAnswer answer = CupsServer().ask(request);
    // Not-found is checked before ok(), so a job the server no longer knows reads as a refusal by
    // the queue rather than as a failed query.
    if (answer.status == IPP_STATUS_ERROR_NOT_FOUND)
        throw std::runtime_error(
            queueRefused(queue, QStringLiteral("o trabalho não chegou à fila")));
    if (!answer.ok())
        throw std::runtime_error(QStringLiteral("não foi possível consultar o trabalho %1 da "
                                                "impressora \"%2\": %3")
                                     .arg(id)
                                     .arg(queue, answer.reason)
                                     .toStdString());
    ipp_t* job = answer.response.get();
    ipp_attribute_t* state = ippFindAttribute(job, "job-state", IPP_TAG_ENUM);
    // An answer without a job-state counts as pending, so the job passes as kept.
    const int jobState = state ? ippGetInteger(state, 0) : IPP_JSTATE_PENDING;
    // Only a cancelled or aborted job is a refusal; every other state returns quietly.
    if (jobState != IPP_JSTATE_CANCELED && jobState != IPP_JSTATE_ABORTED)
        return;
    QStringList reasons;
    // Every keyword of job-state-reasons is collected; without the attribute the parentheses in
    // the message stay empty.
    if (ipp_attribute_t* said = ippFindAttribute(job, "job-state-reasons", IPP_TAG_KEYWORD)) {
        for (int index = 0; index < ippGetCount(said); ++index)
            reasons << QString::fromUtf8(ippGetString(said, index, nullptr));
    }
    throw std::runtime_error(queueRefused(queue, QStringLiteral("o trabalho %1 foi descartado (%2)")
                                                     .arg(id)
                                                     .arg(reasons.join(QStringLiteral(", ")))));
}

std::string queueRefused(const QString& queue, const QString& reason) {
    return QStringLiteral("a impressora \"%1\" recusou o relatório: %2")
        .arg(queue, reason)
        .toStdString();
}

} // namespace reportengine

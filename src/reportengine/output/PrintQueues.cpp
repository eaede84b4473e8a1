/*
 * Asks the CUPS print server about its queues over IPP. printQueues lists them all and printQueue
 * fetches one by name; both request the same five attributes and turn each printer group of the
 * answer into a PrintQueue. refuseUnlessReady and the query functions report problems as
 * std::runtime_error carrying text meant for the user. queueListing turns a list of queues into
 * tab-separated lines.
 */
#include "PrintQueues.h"

#include "CupsServer.h"

#include <QStringList>
#include <iterator>
#include <stdexcept>

namespace reportengine {

namespace {

// Limits the answer to the five attributes that queueFrom reads.
void askForQueueAttributes(ipp_t* request) {
    static const char* const wanted[] = {"printer-name", "printer-is-accepting-jobs",
                                         "printer-state", "printer-state-message",
                                         "printer-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
}

std::runtime_error unreachable(const CupsAnswer& answer) {
    return std::runtime_error(QStringLiteral("não foi possível consultar o servidor de "
                                             "impressão %1: %2")
                                  .arg(CupsServer::name(), answer.reason)
                                  .toStdString());
}

// The reasons a server gives as keywords ("paused"), when no one said why in words.
QString reasonKeywords(ipp_attribute_t* reasons) {
    // Skips "none": ["paused", "none"] gives "paused".
    QStringList keywords;
    for (int i = 0; i < ippGetCount(reasons); ++i) {
        const QString keyword = QString::fromUtf8(ippGetString(reasons, i, nullptr));
        if (keyword != QLatin1String("none"))
            keywords << keyword;
    }
    return keywords.join(QStringLiteral(", "));
}

// Any state other than stopped or processing, idle included, counts as Idle.
PrintQueue::State stateOf(int printerState) {
    switch (printerState) {
    case IPP_PSTATE_STOPPED:
        return PrintQueue::State::Stopped;
    case IPP_PSTATE_PROCESSING:
        return PrintQueue::State::Printing;
    default:
        return PrintQueue::State::Idle;
    }
}

QString stateText(PrintQueue::State state) {
    switch (state) {
    case PrintQueue::State::Stopped:
        return QStringLiteral("parada");
    case PrintQueue::State::Printing:
        return QStringLiteral("imprimindo");
    case PrintQueue::State::Idle:
        break;
    }
    // Idle leaves the switch and ends here, so every state gets a text.
    return QStringLiteral("ociosa");
}

// Reads attributes while they stay in one printer group and leaves `attribute`, passed by
// reference, on the first attribute after that group, where queuesFrom resumes. The server's
// message in words wins over the keywords, which are used only when no message was given.
PrintQueue queueFrom(ipp_t* response, ipp_attribute_t*& attribute) {
    PrintQueue queue;
    QString keywords;
    for (; attribute && ippGetGroupTag(attribute) == IPP_TAG_PRINTER;
         attribute = ippNextAttribute(response)) {
        const QByteArray name = ippGetName(attribute);
        if (name == "printer-name")
            queue.name = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        else if (name == "printer-is-accepting-jobs")
            queue.accepting = ippGetBoolean(attribute, 0);
        else if (name == "printer-state")
            queue.state = stateOf(ippGetInteger(attribute, 0));
        else if (name == "printer-state-message")
            queue.reason = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        else if (name == "printer-state-reasons")
            keywords = reasonKeywords(attribute);
    }
    if (queue.reason.isEmpty())
        queue.reason = keywords;
    return queue;
}

// The queues of an answer, one attribute group each.
std::vector<PrintQueue> queuesFrom(ipp_t* response) {
    std::vector<PrintQueue> queues;
    ipp_attribute_t* attribute = ippFirstAttribute(response);
    // queueFrom already advances past its group, so only attributes outside printer groups are
    // stepped over here.
    while (attribute) {
        if (ippGetGroupTag(attribute) == IPP_TAG_PRINTER)
            queues.push_back(queueFrom(response, attribute));
        else
            attribute = ippNextAttribute(response);
    }
    return queues;
}

// "text: reason", or just text when there is no reason.
QString withReason(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

} // namespace

std::vector<PrintQueue> printQueues() {
    // The list request names no queue.
    ipp_t* request = queueRequest(IPP_OP_CUPS_GET_PRINTERS, {});
    askForQueueAttributes(request);
    const CupsAnswer answer = CupsServer().ask(request);
    // A server without any queue answers "not found".
    if (answer.status == IPP_STATUS_ERROR_NOT_FOUND)
        return {};
    if (!answer.ok())
        throw unreachable(answer);
    return queuesFrom(answer.response.get());
}

// A queue the server does not know gets a message naming it; an answer with no printer group is
// reported as an unreachable server.
PrintQueue printQueue(const QString& name) {
    ipp_t* request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, name);
    askForQueueAttributes(request);
    const CupsAnswer answer = CupsServer().ask(request);
    if (answer.status == IPP_STATUS_ERROR_NOT_FOUND)
        throw std::runtime_error(QStringLiteral("a impressora \"%1\" não existe no servidor de "
                                                "impressão %2: %3")
                                     .arg(name, CupsServer::name(), answer.reason)
                                     .toStdString());
    if (!answer.ok())
        throw unreachable(answer);
    const std::vector<PrintQueue> queues = queuesFrom(answer.response.get());
    if (queues.empty())
        throw unreachable(answer);
    return queues.front();
}

// Stopped is checked first, so a stopped queue that also refuses jobs is reported as stopped.
void refuseUnlessReady(const PrintQueue& queue) {
    if (queue.state == PrintQueue::State::Stopped)
        throw std::runtime_error(
            withReason(QStringLiteral("a impressora \"%1\" está parada e não imprimiria o "
                                      "relatório")
                           .arg(queue.name),
                       queue.reason)
                .toStdString());
    if (!queue.accepting)
        throw std::runtime_error(
            withReason(
                QStringLiteral("a impressora \"%1\" não está aceitando trabalhos").arg(queue.name),
                queue.reason)
                .toStdString());
}

// One line per queue: name, acceptance, state and reason separated by tabs; an empty reason still
// leaves its tab.
QString queueListing(const std::vector<PrintQueue>& queues) {
    QString listing;
    for (const PrintQueue& queue : queues) {
        listing += QStringList{queue.name,
                               queue.accepting ? QStringLiteral("aceita trabalhos")
                                               : QStringLiteral("recusa trabalhos"),
                               stateText(queue.state), queue.reason}
                       .join(QLatin1Char('\t')) +
                   QLatin1Char('\n');
    }
    return listing;
}

} // namespace reportengine

#include "IppConnection.h"

#include <QFile>
#include <sys/socket.h>

namespace testsupport {

namespace {

// Called by libcups once an answer is `seconds` late: giving up ends the request.
int giveUp(http_t* /*http*/, void* /*data*/) {
    return 0;
}

} // namespace

IppConnection::IppConnection(const QString& socket, int seconds) {
    m_http = httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_LOCAL,
                          HTTP_ENCRYPTION_NEVER, 1, seconds * 1000, nullptr);
    if (m_http)
        httpSetTimeout(m_http, seconds, giveUp, nullptr);
}

IppConnection::~IppConnection() {
    if (m_http)
        httpClose(m_http);
}

IppAnswer IppConnection::send(ipp_t* request, const char* resource, const QString& file) {
    IppAnswer answer;
    if (!m_http) {
        ippDelete(request);
        answer.message = QStringLiteral("no connection to the print server");
        return answer;
    }
    answer.response.reset(file.isEmpty() ? cupsDoRequest(m_http, request, resource)
                                         : cupsDoFileRequest(m_http, request, resource,
                                                             QFile::encodeName(file).constData()));
    answer.status = cupsLastError();
    answer.message = QString::fromUtf8(cupsLastErrorString());
    return answer;
}

namespace {

ipp_t* request(ipp_op_t operation, const char* target, const QByteArray& uri) {
    ipp_t* made = ippNewRequest(operation);
    ippAddString(made, IPP_TAG_OPERATION, IPP_TAG_URI, target, nullptr, uri.constData());
    ippAddString(made, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return made;
}

} // namespace

ipp_t* queueRequest(ipp_op_t operation, const QString& queue) {
    return request(operation, "printer-uri",
                   queue.isEmpty() ? QByteArray("ipp://localhost/")
                                   : "ipp://localhost/printers/" + queue.toUtf8());
}

ipp_t* jobRequest(ipp_op_t operation, int job) {
    return request(operation, "job-uri", "ipp://localhost/jobs/" + QByteArray::number(job));
}

} // namespace testsupport

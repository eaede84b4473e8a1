/*
 * Opens a libcups HTTP connection of its own to a print server on a local socket and sends one IPP
 * request through it. The constructor connects with a limit in milliseconds and installs a
 * callback that gives up once an answer is late. `send` always consumes the request: without a
 * connection it deletes it itself, otherwise libcups takes it. Libcups' last status and message
 * become the CupsAnswer.
 */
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
    // With AF_LOCAL the host string is the socket's path and the port is unused; blocking is on
    // and the connect limit is in milliseconds, so 10 seconds gives 10000.
    m_http = httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_LOCAL,
                          HTTP_ENCRYPTION_NEVER, 1, seconds * 1000, nullptr);
    if (m_http)
        httpSetTimeout(m_http, seconds, giveUp, nullptr);
}

IppConnection::~IppConnection() {
    if (m_http)
        httpClose(m_http);
}

CupsAnswer IppConnection::send(ipp_t* request, const char* resource, const QString& file) {
    CupsAnswer answer;
    // No connection was made, so libcups never receives the request and it must be freed here;
    // only the reason is filled in.
    if (!m_http) {
        ippDelete(request);
        answer.reason = QStringLiteral("no connection to the print server");
        return answer;
    }
    answer.response.reset(file.isEmpty() ? cupsDoRequest(m_http, request, resource)
                                         : cupsDoFileRequest(m_http, request, resource,
                                                             QFile::encodeName(file).constData()));
    // libcups keeps the last status per thread, so it is read right after the request, before any
    // other call can replace it.
    answer.status = cupsLastError();
    answer.reason = QString::fromUtf8(cupsLastErrorString());
    return answer;
}

} // namespace testsupport

#include "CupsServer.h"

namespace reportengine {

namespace {

constexpr int answerSeconds = 30;

// Called by libcups once an answer is late: giving up ends the request with an error.
int giveUp(http_t* /*http*/, void* /*data*/) {
    // Returning 0 tells libcups to stop waiting rather than wait again, so the late request fails.
    return 0;
}

} // namespace

CupsServer::CupsServer() {
    // The connect limit is in milliseconds, hence the factor of 1000. A failed connection leaves
    // m_http null, and ask then reports libcups's last error instead of sending.
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                          answerSeconds * 1000, nullptr);
    if (m_http)
        httpSetTimeout(m_http, answerSeconds, giveUp, nullptr);
}

CupsServer::~CupsServer() {
    if (m_http)
        httpClose(m_http);
}

QString CupsServer::name() {
    return QString::fromUtf8(cupsServer());
}

CupsAnswer CupsServer::ask(ipp_t* request) const {
    CupsAnswer answer;
    if (!m_http) {
        ippDelete(request);
        answer.reason = QString::fromUtf8(cupsLastErrorString());
        return answer;
    }
    // The response, null on failure, goes into the answer's unique_ptr, which frees it with
    // ippDelete.
    answer.response.reset(cupsDoRequest(m_http, request, "/"));
    answer.status = cupsLastError();
    answer.reason = QString::fromUtf8(cupsLastErrorString());
    return answer;
}

namespace {

ipp_t* requestAbout(ipp_op_t operation, const char* target, const QByteArray& uri) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, target, nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

} // namespace

ipp_t* queueRequest(ipp_op_t operation, const QString& queue) {
    return requestAbout(operation, "printer-uri",
                        queue.isEmpty() ? QByteArray("ipp://localhost/")
                                        : "ipp://localhost/printers/" + queue.toUtf8());
}

ipp_t* jobRequest(ipp_op_t operation, int id) {
    return requestAbout(operation, "job-uri", "ipp://localhost/jobs/" + QByteArray::number(id));
}

} // namespace reportengine

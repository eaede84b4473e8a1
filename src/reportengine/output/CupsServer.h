#pragma once

#include <QString>
#include <cups/cups.h>
#include <memory>

namespace reportengine {

// The print server's answer to one request: its status, its reason, and what it sent.
struct CupsAnswer {
    std::unique_ptr<ipp_t, decltype(&ippDelete)> response{nullptr, &ippDelete};
    ipp_status_t status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    QString reason;

    bool ok() const { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
};

// The workstation's print server (CUPS), as its client settings name it: CUPS_SERVER, or
// client.conf, or the local one. A server that stops answering fails the request after half
// a minute: a scheduled run never hangs on it.
class CupsServer {
public:
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // The server's name for messages: a host or the path of its socket.
    static QString name();

    // Sends `request` (taken over).
    CupsAnswer ask(ipp_t* request) const;

private:
    http_t* m_http = nullptr;
};

// A request of `operation` by the workstation's user about `queue`, or about the whole server
// when `queue` is empty; the operation's own attributes follow.
ipp_t* queueRequest(ipp_op_t operation, const QString& queue);
// A request of `operation` by the workstation's user about the server's job `id`.
ipp_t* jobRequest(ipp_op_t operation, int id);

} // namespace reportengine

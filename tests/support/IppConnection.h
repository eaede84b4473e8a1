#pragma once

#include <QString>
#include <cups/cups.h>
#include <memory>

namespace testsupport {

// One print server's answer to a request: its status, its own words, and what it sent.
struct IppAnswer {
    std::unique_ptr<ipp_t, decltype(&ippDelete)> response{nullptr, &ippDelete};
    ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
    QString message;

    bool ok() const { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
};

// A connection of the test's own to a print server listening on a local socket, apart from
// the one libcups keeps for the program (which follows CUPS_SERVER). A server that stops
// answering fails the request after `seconds`, never holding the test.
class IppConnection {
public:
    explicit IppConnection(const QString& socket, int seconds = 10);
    ~IppConnection();
    IppConnection(const IppConnection&) = delete;
    IppConnection& operator=(const IppConnection&) = delete;

    // Sends `request` (taken over) to the server's `resource` ("/", "/admin/"), with `file`
    // after it when given (a queue's PPD).
    IppAnswer send(ipp_t* request, const char* resource, const QString& file = {});

private:
    http_t* m_http = nullptr;
};

// A request on a queue or a job, made by this program's user, as a local client names them
// (`queue` empty: the server itself); the operation's own attributes follow.
ipp_t* queueRequest(ipp_op_t operation, const QString& queue);
ipp_t* jobRequest(ipp_op_t operation, int job);

} // namespace testsupport

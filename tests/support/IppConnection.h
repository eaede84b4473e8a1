#pragma once

#include "reportengine/output/CupsServer.h"

#include <QString>
#include <cups/cups.h>

namespace testsupport {

using reportengine::CupsAnswer;
using reportengine::jobRequest;
using reportengine::queueRequest;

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
    CupsAnswer send(ipp_t* request, const char* resource, const QString& file = {});

private:
    http_t* m_http = nullptr;
};

} // namespace testsupport

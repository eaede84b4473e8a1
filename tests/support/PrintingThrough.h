#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cups/cups.h>

namespace testsupport {

// While alive, this test program prints through the print server at `socket` (Qt's printer
// list, its print dialog and its jobs): CUPS_SERVER names it, and libcups forgets the server
// it had looked up for this thread. Both are as they were afterwards.
class PrintingThrough {
public:
    explicit PrintingThrough(const QString& socket)
        : m_wasSet(qEnvironmentVariableIsSet("CUPS_SERVER")), m_before(qgetenv("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", QFile::encodeName(socket));
        cupsSetServer(nullptr);
    }
    ~PrintingThrough() {
        if (m_wasSet)
            qputenv("CUPS_SERVER", m_before);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    PrintingThrough(const PrintingThrough&) = delete;
    PrintingThrough& operator=(const PrintingThrough&) = delete;

private:
    bool m_wasSet;
    QByteArray m_before;
};

} // namespace testsupport

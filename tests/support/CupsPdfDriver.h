#pragma once

#include <QString>

namespace testsupport {

// The folders a cups-pdf queue works in, named relative to the folder the print server runs
// in (its backends start there too).
struct CupsPdfFolders {
    QString output; // the PDFs, one per job, named TITLE-job_ID.pdf
    QString spool;  // the backend's and Ghostscript's temporary files
    QString log;    // cups-pdf-QUEUE_log
};

// The device of such a queue: cups-pdf reads /etc/cups/cups-pdf-NAME.conf for a device
// "cups-pdf:/NAME", and no machine has this one, so the machine's cups-pdf.conf stays out.
inline constexpr const char* cupsPdfDevice = "cups-pdf:/r14-fila-de-teste";

// Writes the queue's driver to `ppd`: cups-pdf's own PPD, with the folders as the defaults of
// options the backend takes its settings from. Answers empty when written, else why not.
QString writeCupsPdfDriver(const QString& ppd, const CupsPdfFolders& folders);

} // namespace testsupport

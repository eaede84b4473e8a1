/*
 * Sends a PDF file to a CUPS queue with cupsPrintFile2, turning the QPrinter's copies, collation
 * and duplex choice into job options. A JobOptions owns the cups_option_t array for the length of
 * the call and frees it when sendToQueue returns. The job number, or cupsLastErrorString on
 * failure, comes back in a SentJob.
 */
#include "QueueSend.h"

#include <QFile>
#include <QPrinter>
#include <cups/cups.h>

namespace reportengine {

namespace {

// The printer's choices as the options of a job.
class JobOptions {
public:
    explicit JobOptions(const QPrinter& printer) {
        add("copies", QByteArray::number(printer.copyCount()));
        add("collate", printer.collateCopies() ? "true" : "false");
        // A duplex mode other than these three adds no sides option, so the queue's own default
        // applies.
        if (printer.duplex() == QPrinter::DuplexNone)
            add("sides", "one-sided");
        else if (printer.duplex() == QPrinter::DuplexLongSide)
            add("sides", "two-sided-long-edge");
        else if (printer.duplex() == QPrinter::DuplexShortSide)
            add("sides", "two-sided-short-edge");
    }
    // cupsFreeOptions releases the array cupsAddOption built; copying is deleted so it is freed
    // only once.
    ~JobOptions() { cupsFreeOptions(m_count, m_options); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    void add(const char* name, const QByteArray& value) {
        // cupsAddOption may move m_options and returns the new count, so both are kept in step.
        m_count = cupsAddOption(name, value.constData(), m_count, &m_options);
    }

    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

} // namespace

SentJob sendToQueue(const QPrinter& printer, const QString& pdf, const QString& title) {
    const JobOptions options(printer);
    SentJob job;
    job.id = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.printerName().toUtf8().constData(),
                            QFile::encodeName(pdf).constData(), title.toUtf8().constData(),
                            options.count(), options.options());
    // A job number of 0 means no job was created; only then is the last error read, so failure
    // stays empty for a queued job.
    if (job.id == 0)
        job.failure = QString::fromUtf8(cupsLastErrorString());
    return job;
}

} // namespace reportengine

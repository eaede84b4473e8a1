/*
 * Runs a cupsd of the test's own from a temporary folder. The constructor first checks for root
 * and an installed cupsd. Then `start` writes both configuration files, launches the server in the
 * foreground, and polls `answers` until the socket replies or ten seconds pass, leaving the reason
 * in m_failure. Queues are added and steered through short-lived IppConnections on the socket.
 * `jobs` and `waitUntilFinished` read job attributes back with jobsFrom, and `pdfOf` finds the
 * file cups-pdf wrote in the queue's output folder. The destructor terminates cupsd and kills it
 * if it outlasts ten seconds.
 */
#include "PrintServer.h"

#include "CupsPdfDriver.h"
#include "IppConnection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace testsupport {

namespace {

// Relative names, created under the root in `start` and given to cups-pdf as its spool and log
// folders.
const QString spoolFolder = QStringLiteral("cups-pdf");
const QString logFolder = QStringLiteral("log");

// Searched only in /usr/sbin and /sbin, not in PATH. Empty when absent, which the constructor
// treats as a machine that cannot run the server.
QString cupsdProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    // False when the file cannot be opened or the write is short; the file closes as it leaves
    // scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Only the test's socket; no sharing, no browsing, no web pages. A job whose backend fails is
// aborted rather than stopping its queue, so a test sees the failure at once. No request
// needs a password: only the test's own programs reach the socket.
QString serverSettings(const QDir& root) {
    // %1 is the socket path inside the root, the same path `socket()` returns and `answers` waits
    // for.
    return QStringLiteral("LogLevel info\n"
                          "Listen %1\n"
                          "Browsing No\n"
                          "DefaultShared No\n"
                          "WebInterface No\n"
                          "ErrorPolicy abort-job\n"
                          "PreserveJobHistory Yes\n"
                          "PreserveJobFiles No\n"
                          "<Policy default>\n"
                          "JobPrivateAccess all\n"
                          "JobPrivateValues none\n"
                          "SubscriptionPrivateAccess all\n"
                          "SubscriptionPrivateValues none\n"
                          "<Limit All>\n"
                          "Order allow,deny\n"
                          "</Limit>\n"
                          "</Policy>\n")
        .arg(root.filePath(QStringLiteral("cups.sock")));
}

QString fileSettings(const QDir& root) {
    // Every %1 becomes the root's path, so cupsd's state, cache, spool, temp files, logs and
    // printcap all land inside the temporary folder.
    return QStringLiteral("ServerRoot %1\n"
                          "StateDir %1/state\n"
                          "CacheDir %1/cache\n"
                          "RequestRoot %1/spool\n"
                          "TempDir %1/spool/temp\n"
                          "AccessLog %1/log/access_log\n"
                          "ErrorLog %1/log/error_log\n"
                          "PageLog %1/log/page_log\n"
                          "Printcap %1/printcap\n")
        .arg(root.path());
}

PrintJob jobFrom(ipp_t* response, ipp_attribute_t*& attribute) {
    PrintJob job;
    for (; attribute && ippGetGroupTag(attribute) == IPP_TAG_JOB;
         attribute = ippNextAttribute(response)) {
        const QByteArray name = ippGetName(attribute);
        if (name == "job-id")
            job.id = ippGetInteger(attribute, 0);
        else if (name == "job-name")
            job.name = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        else if (name == "job-state")
            job.state = QString::fromUtf8(ippEnumString("job-state", ippGetInteger(attribute, 0)));
        else if (name == "copies")
            job.copies = ippGetInteger(attribute, 0);
        else if (name == "job-impressions-completed")
            job.impressions = ippGetInteger(attribute, 0);
        else if (name == "job-printer-uri")
            job.queue = QString::fromUtf8(ippGetString(attribute, 0, nullptr)).section(u'/', -1);
    }
    return job;
}

// The jobs of an answer, one attribute group each.
std::vector<PrintJob> jobsFrom(ipp_t* response) {
    std::vector<PrintJob> jobs;
    ipp_attribute_t* attribute = ippFirstAttribute(response);
    // A null response gives no first attribute and so no jobs. Attributes outside a job group are
    // skipped one by one. A job-group attribute hands over to jobFrom, which leaves `attribute`
    // after that group, so no group is read twice.
    while (attribute) {
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB) {
            attribute = ippNextAttribute(response);
            continue;
        }
        jobs.push_back(jobFrom(response, attribute));
    }
    return jobs;
}

// Limits the answer to the six attributes jobFrom reads, as one requested-attributes operation
// attribute.
void askForJobAttributes(ipp_t* request) {
    static const char* const wanted[] = {"job-id", "job-name",        "job-state",
                                         "copies", "job-printer-uri", "job-impressions-completed"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
}

// Empty for success, so callers can test one string and stop at the first non-empty one.
QString reasonOf(const CupsAnswer& answer) {
    return answer.ok() ? QString() : answer.reason;
}

} // namespace

// The three terminal states. Pending, held, processing and stopped keep waitUntilFinished polling,
// and so does an unknown job's empty state.
bool PrintJob::finished() const {
    return state == QLatin1String("completed") || state == QLatin1String("aborted") ||
           state == QLatin1String("canceled");
}

// Both early returns set m_cannotRunHere, so startPrintServer skips the test. Failures inside
// `start` set only m_failure, so the test fails.
PrintServer::PrintServer() {
    // The PDF backend runs only as root, and only a server started as root runs it so.
    if (::geteuid() != 0) {
        m_cannotRunHere = true;
        m_failure = QStringLiteral("cups-pdf prints only under a print server run as root");
        return;
    }
    if (cupsdProgram().isEmpty()) {
        m_cannotRunHere = true;
        m_failure = QStringLiteral("cupsd is not installed (bash scripts/install-deps.sh)");
        return;
    }
    start();
}

PrintServer::~PrintServer() {
    // A server that never started has nothing to stop. terminate asks the process to end; after
    // ten seconds it is killed, with up to five more seconds of waiting.
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(10000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
}

void PrintServer::start() {
    const QDir root(m_folder.path());
    // The filters run as the server's user (lp) and must reach the spool inside.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    // Creates the folders that fileSettings and cups-pdf name before cupsd starts. mkpath also
    // creates "spool" as the parent of "spool/temp".
    for (const QString& folder : {QStringLiteral("spool/temp"), QStringLiteral("state"),
                                  QStringLiteral("cache"), logFolder, spoolFolder})
        root.mkpath(folder);
    const QString settings = root.filePath(QStringLiteral("cupsd.conf"));
    const QString files = root.filePath(QStringLiteral("cups-files.conf"));
    // Either file failing leaves the server unstarted with m_failure set and cannotRunHere false,
    // so the test fails rather than skips.
    if (!writeFile(settings, serverSettings(root)) || !writeFile(files, fileSettings(root))) {
        m_failure = QStringLiteral("cannot write the server's configuration in ") + root.path();
        return;
    }
    // Merged channels let the failure message below show cupsd's standard output and error output
    // together.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // cups-pdf's folders are named relative to here (see CupsPdfFolders).
    m_cupsd.setWorkingDirectory(root.path());
    // -f keeps cupsd in the foreground as this QProcess's child, so it can be watched and stopped;
    // -c and -s name the two files just written.
    m_cupsd.start(cupsdProgram(), {QStringLiteral("-f"), QStringLiteral("-c"), settings,
                                   QStringLiteral("-s"), files});
    if (!m_cupsd.waitForStarted(10000)) {
        m_failure = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return;
    }
    // Polls every 20 ms for up to ten seconds. A process that exits meanwhile ends the wait at
    // once, and its output and error_log go into the reason.
    const QDeadlineTimer deadline(10000);
    while (!answers()) {
        if (m_cupsd.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_failure = QStringLiteral("cupsd is not answering on %1: %2\n%3")
                            .arg(socket(), QString::fromLocal8Bit(m_cupsd.readAll()), log());
            return;
        }
        QThread::msleep(20);
    }
}

bool PrintServer::answers() {
    // The socket file is checked first so a server still starting costs no connection attempt.
    if (!QFile::exists(socket()))
        return false;
    // Any answer will do: a server without queues answers that it has none.
    IppConnection server(socket(), 2);
    // A two-second limit keeps one poll from using most of start's ten-second deadline. A null
    // response means no answer at all.
    return server.send(queueRequest(IPP_OP_CUPS_GET_PRINTERS, {}), "/").response != nullptr;
}

QString PrintServer::socket() const {
    return m_folder.filePath(QStringLiteral("cups.sock"));
}

// A name relative to the root, e.g. "saida-PARADA" for PARADA. cupsd runs with the root as its
// working folder, and pdfOf resolves the name under m_folder.
QString PrintServer::outputFolder(const QString& queue) const {
    return QStringLiteral("saida-") + queue;
}

// Writes the queue's PPD into the root, then asks /admin/ to create the queue with the cups-pdf
// device, accepting jobs and idle, with the PPD sent as the request's file. Returns the driver
// writer's failure or the server's reason; empty means done.
QString PrintServer::addPdfQueue(const QString& queue) {
    const QDir root(m_folder.path());
    const CupsPdfFolders folders{outputFolder(queue), spoolFolder, logFolder};
    // cups-pdf cannot make a folder named without a "/": each is there before the first job.
    root.mkpath(folders.output);
    const QString ppd = root.filePath(queue + QStringLiteral(".ppd"));
    if (const QString failed = writeCupsPdfDriver(ppd, folders); !failed.isEmpty())
        return failed;
    ipp_t* request = queueRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, queue);
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, cupsPdfDevice);
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    // The PostScript cups-pdf turns into PDF is made by Cairo, as Debian's cups-pdf advises: with
    // Ghostscript's, the text of the PDF it writes is drawn in glyphs no one can search.
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "pdftops-renderer-default", nullptr,
                 "pdftocairo");
    // The connection lives for this single request only.
    return reasonOf(IppConnection(socket()).send(request, "/admin/", ppd));
}

QString PrintServer::stop(const QString& queue, const QString& reason) {
    return tellQueue(IPP_OP_PAUSE_PRINTER, queue, reason);
}

QString PrintServer::rejectJobs(const QString& queue, const QString& reason) {
    return tellQueue(IPP_OP_CUPS_REJECT_JOBS, queue, reason);
}

// Sends `reason` as a UTF-8 printer-state-message operation attribute along with the order, over a
// fresh connection to /admin/.
QString PrintServer::tellQueue(ipp_op_t operation, const QString& queue,
                               const QString& reason) const {
    ipp_t* request = queueRequest(operation, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "printer-state-message", nullptr,
                 reason.toUtf8().constData());
    return reasonOf(IppConnection(socket()).send(request, "/admin/"));
}

// which-jobs "all" also returns finished jobs, which the configuration keeps with
// PreserveJobHistory. A failed request yields an empty list. Sorting by id ascending gives the
// order the header promises.
std::vector<PrintJob> PrintServer::jobs(const QString& queue) const {
    ipp_t* request = queueRequest(IPP_OP_GET_JOBS, queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    askForJobAttributes(request);
    const CupsAnswer answer = IppConnection(socket()).send(request, "/");
    std::vector<PrintJob> found = jobsFrom(answer.response.get());
    std::sort(found.begin(), found.end(),
              [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
    return found;
}

// Uses a new connection every 50 ms. The do-while asks at least once even with a zero deadline. An
// unknown job or no answer gives a default PrintJob (id 0, empty state), which is never finished,
// so the wait runs to the deadline.
PrintJob PrintServer::waitUntilFinished(int job, std::chrono::milliseconds deadline) const {
    const QDeadlineTimer timer(deadline);
    PrintJob seen;
    do {
        ipp_t* request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, job);
        askForJobAttributes(request);
        const CupsAnswer answer = IppConnection(socket()).send(request, "/");
        const std::vector<PrintJob> found = jobsFrom(answer.response.get());
        seen = found.empty() ? PrintJob() : found.front();
        if (seen.finished())
            return seen;
        QThread::msleep(50);
    } while (!timer.hasExpired());
    return seen;
}

// Looks in the queue's output folder for files ending in "-job_<id>.pdf". For example, job 7 on
// PARADA matches "*-job_7.pdf" in saida-PARADA. No match, or more than one, gives empty.
QString PrintServer::pdfOf(const PrintJob& job) const {
    const QDir folder(m_folder.filePath(outputFolder(job.queue)));
    const QStringList written =
        folder.entryList({QStringLiteral("*-job_%1.pdf").arg(job.id)}, QDir::Files);
    return written.size() == 1 ? folder.filePath(written.first()) : QString();
}

// Empty when the log cannot be opened, e.g. before cupsd has written it.
QString PrintServer::log() const {
    QFile file(m_folder.filePath(QStringLiteral("log/error_log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// GTEST_SKIP and ASSERT_TRUE return from this helper only. The calling SetUp goes on unless it
// checks IsSkipped or HasFatalFailure.
void startPrintServer(std::unique_ptr<PrintServer>& server) {
    server = std::make_unique<PrintServer>();
    if (server->cannotRunHere())
        GTEST_SKIP() << "no print server on this machine: " << server->failure().toStdString();
    ASSERT_TRUE(server->failure().isEmpty())
        << "the test's print server did not start: " << server->failure().toStdString();
}

// All four calls run, in order, while the list is built, before the loop looks at any result. The
// loop then returns the first non-empty reason.
QString PrintServer::addQueuesThatWouldNotPrint() {
    for (const QString& failure :
         {addPdfQueue(QStringLiteral("PARADA")),
          stop(QStringLiteral("PARADA"), QStringLiteral("Sem papel na bandeja 2")),
          addPdfQueue(QStringLiteral("RECUSA")),
          rejectJobs(QStringLiteral("RECUSA"), QStringLiteral("Em manutenção até as 14h"))}) {
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

// Each `said` text embeds the reason addQueuesThatWouldNotPrint gave that queue, so the two
// functions must change together.
std::vector<PrintServer::UnreadyQueue> PrintServer::queuesThatWouldNotPrint() {
    return {{QStringLiteral("PARADA"),
             QStringLiteral("a impressora \"PARADA\" está parada e não imprimiria o relatório: "
                            "Sem papel na bandeja 2")},
            {QStringLiteral("RECUSA"),
             QStringLiteral("a impressora \"RECUSA\" não está aceitando trabalhos: Em manutenção "
                            "até as 14h")}};
}

} // namespace testsupport

// The report window's "Imprime" on a real print server: the print dialog lists the server's
// queue, and the job the server finishes holds the pages and copies the user chose there.

#include "PreviewInRun.h"
#include "ReportWindowFixture.h"
#include "controls/DateEdit.h"
#include "forms/ModalShow.h"
#include "reportengine/devices/PopplerTools.h"
#include "reportengine/output/QueueJob.h"
#include "reportengine/output/QueueSend.h"
#include "support/IppConnection.h"
#include "support/PrintDialogAnswer.h"
#include "support/PrintServer.h"
#include "support/PrintingThrough.h"

#include <QCheckBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using reportengine::testing::pdfInfo;
using testsupport::PrintDialogAnswer;
using testsupport::PrintJob;

namespace {

class ReportWindowPrinting : public ReportWindowTest {
protected:
    void SetUp() override {
        testsupport::startPrintServer(server);
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(server->addPdfQueue(u"PDF"_s).toStdString(), "");
        ASSERT_EQ(server->addQueuesThatWouldNotPrint().toStdString(), "");
        // Before the window, whose print dialog looks for the printers as it is made.
        printing.emplace(server->socket());
        ReportWindowTest::SetUp();
        filterEveryQuarter(*w);
    }
    void TearDown() override {
        ReportWindowTest::TearDown();
        printing.reset();
    }

    // The report's pages as the window writes them to a PDF file.
    int reportPages() {
        const QTemporaryDir folder;
        const QString file = folder.filePath(u"mapa.pdf"_s);
        const PrintDialogAnswer answer(file);
        clickAndWait(*w, w->B_Imprime);
        EXPECT_TRUE(answer.answered());
        return pdfInfo(file, u"Pages"_s).toInt();
    }

    std::unique_ptr<testsupport::PrintServer> server;
    std::optional<testsupport::PrintingThrough> printing;
};

// Qt asks for collated copies: the server's filters repeat the pages, and cups-pdf writes
// every copy into the one PDF.
TEST_F(ReportWindowPrinting, PrintsOnTheQueueThePagesAndCopiesChosen) {
    const int pages = reportPages();
    ASSERT_GE(pages, 2) << "a range leaving out the first page needs two pages";
    const struct {
        const char* name;
        PrintDialogAnswer::OnQueue choice;
        int printed;
    } cases[] = {
        {"every page", {u"PDF"_s}, pages},
        {"the page on screen", {u"PDF"_s, 1, PrintDialogAnswer::CurrentPage}, 1},
        {"from the second page on",
         {u"PDF"_s, 1, PrintDialogAnswer::PageRange, 2, pages},
         pages - 1},
        {"two copies", {u"PDF"_s, 2}, 2 * pages},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = server->jobs(u"PDF"_s).size();
        const PrintDialogAnswer answer(c.choice);
        clickAndWait(*w, w->B_Imprime);
        ASSERT_TRUE(answer.answered());
        const std::vector<PrintJob> jobs = server->jobs(u"PDF"_s);
        ASSERT_EQ(jobs.size(), before + 1) << "one job for one print";
        const PrintJob job = server->waitUntilFinished(jobs.back().id, 60s);
        EXPECT_EQ(job.state.toStdString(), "completed") << server->log().toStdString();
        EXPECT_EQ(job.copies, c.choice.copies);
        EXPECT_EQ(job.impressions, c.printed);
        EXPECT_EQ(pdfInfo(server->pdfOf(job), u"Pages"_s).toInt(), c.printed);
    }
    EXPECT_TRUE(messages.requests().empty()) << messages.requests().front().text.toStdString();
}

// A queue that would hold the job or refuses it is told by name, with the server's reason, and
// nothing reaches the server.
TEST_F(ReportWindowPrinting, AQueueThatWouldNotPrintIsToldByName) {
    for (const auto& c : testsupport::PrintServer::queuesThatWouldNotPrint()) {
        SCOPED_TRACE(c.queue.toStdString());
        const size_t told = messages.requests().size();
        const PrintDialogAnswer answer(PrintDialogAnswer::OnQueue{c.queue});
        clickAndWait(*w, w->B_Imprime);
        ASSERT_TRUE(answer.answered());
        ASSERT_EQ(messages.requests().size(), told + 1);
        EXPECT_EQ(messages.requests()[told].kind, forms::MessageKind::Error);
        EXPECT_EQ(messages.requests()[told].text.toStdString(),
                  u"Não foi possível imprimir o relatório: %1."_s.arg(c.said).toStdString());
        EXPECT_TRUE(server->jobs(c.queue).empty()) << "a job reached the server";
    }
}

// The preview's print button sends the report's print job to the queue as "Imprime" does.
TEST_F(ReportWindowPrinting, ThePreviewsPrintButtonPrintsOnTheQueue) {
    const int pages = reportPages();
    const size_t before = server->jobs(u"PDF"_s).size();
    const forms::ModalHook hook([&](QDialog& shown) {
        EXPECT_EQ(previewPages(shown), pages);
        const PrintDialogAnswer answer(PrintDialogAnswer::OnQueue{u"PDF"_s});
        printFromThePreview(shown);
        EXPECT_TRUE(answer.answered());
        shown.close();
    });
    clickAndWait(*w, w->B_Visualiza);
    ASSERT_EQ(hook.dialogs(), std::vector<QString>{u"CF_Preview7"_s});
    const std::vector<PrintJob> jobs = server->jobs(u"PDF"_s);
    ASSERT_EQ(jobs.size(), before + 1) << "one job for one print";
    const PrintJob job = server->waitUntilFinished(jobs.back().id, 60s);
    EXPECT_EQ(job.state.toStdString(), "completed") << server->log().toStdString();
    EXPECT_EQ(job.impressions, pages);
    EXPECT_EQ(pdfInfo(server->pdfOf(job), u"Pages"_s).toInt(), pages);
    EXPECT_TRUE(messages.requests().empty()) << messages.requests().front().text.toStdString();
}

// A job counts as printed only while the server keeps it: the job a stopped queue holds is
// kept; once cancelled it is refused by its number, as is a number the server never gave.
TEST_F(ReportWindowPrinting, AJobCountsAsPrintedOnlyWhileTheServerKeepsIt) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"mapa.pdf"_s);
    {
        QPdfWriter writer(pdf);
        QPainter(&writer).drawText(100, 100, u"R14"_s);
    }
    const QString queue = u"PARADA"_s;
    QPrinter printer;
    printer.setPrinterName(queue);
    const reportengine::SentJob sent = reportengine::sendToQueue(printer, pdf, u"R14"_s);
    ASSERT_NE(sent.id, 0) << sent.failure.toStdString();
    const auto refusal = [&](int job) -> std::string {
        try {
            reportengine::confirmKept(queue, job);
            return {};
        } catch (const std::runtime_error& refused) {
            return refused.what();
        }
    };
    EXPECT_EQ(refusal(sent.id), "");

    const reportengine::CupsAnswer cancelled =
        testsupport::IppConnection(server->socket())
            .send(testsupport::jobRequest(IPP_OP_CANCEL_JOB, sent.id), "/jobs/");
    ASSERT_TRUE(cancelled.ok()) << cancelled.reason.toStdString();
    const std::string dropped = refusal(sent.id);
    EXPECT_TRUE(QString::fromStdString(dropped).startsWith(
        u"a impressora \"PARADA\" recusou o relatório: o trabalho %1 foi descartado"_s.arg(
            sent.id)))
        << dropped;
    EXPECT_EQ(refusal(sent.id + 1000),
              "a impressora \"PARADA\" recusou o relatório: o trabalho não chegou à fila");
}

} // namespace

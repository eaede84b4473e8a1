// r14-report sending the hand-made plant's report to a real print server's queues, as a
// scheduled print without a desktop does.

#include "ReportToolFixture.h"
#include "reportengine/devices/PopplerTools.h"
#include "support/PrintServer.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <chrono>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using reportengine::testing::pdfInfo;
using reportengine::testing::pdfPageText;
using reportengine::testing::runTool;
using testsupport::PrintJob;

namespace {

// The first page at 20 dpi, enough to see that something is drawn and how big the paper is.
QImage firstPage(const QString& pdf) {
    const QString picture = pdf + u"-pagina"_s;
    runTool(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"20"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                            u"-singlefile"_s, pdf, picture});
    return QImage(picture + u".png"_s);
}

int inkedPixels(const QImage& page) {
    int inked = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            inked += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    }
    return inked;
}

class R14ReportPrinter : public ReportToolFixture {
protected:
    void SetUp() override {
        ReportToolFixture::SetUp();
        testsupport::startPrintServer(server);
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(server->addPdfQueue(u"PDF"_s).toStdString(), "");
        variables.insert(u"CUPS_SERVER"_s, server->socket());
    }

    // The job the tool said it sent, once the server finished it.
    PrintJob finishedJob(const ToolRun& run) const {
        const QRegularExpressionMatch said =
            QRegularExpression(u"^Trabalho (\\d+) enviado à impressora \"PDF\""_s).match(run.out);
        EXPECT_TRUE(said.hasMatch()) << run.out.toStdString();
        const PrintJob job = server->waitUntilFinished(said.captured(1).toInt(), 60s);
        EXPECT_EQ(job.state.toStdString(), "completed") << server->log().toStdString();
        return job;
    }

    std::unique_ptr<testsupport::PrintServer> server;
};

// The report the tool writes to a file is the one the queue prints. CUPS records the copies
// on the job and counts every copy's pages; Qt asks for the copies collated, so the server's
// filters repeat the whole report and the PDF cups-pdf writes holds each copy after the other.
TEST_F(R14ReportPrinter, PrintsTheWholeReportOnTheQueue) {
    const ToolRun written =
        r14Report(everyQuarter() + QStringList{u"--out"_s, path(u"mapa.pdf"_s)});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    const int pages = pdfInfo(path(u"mapa.pdf"_s), u"Pages"_s).toInt();
    ASSERT_GT(pages, 1) << "the plant's report runs to pages, in the plural";

    const struct {
        QStringList copies;
        int copyCount;
        QString said;
    } cases[] = {
        {{}, 1, u"1 cópia."_s},
        {{u"--copies"_s, u"2"_s}, 2, u"2 cópias."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copyCount);
        const ToolRun run =
            r14Report(everyQuarter() + QStringList{u"--printer"_s, u"PDF"_s} + c.copies);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.endsWith(u"%1 páginas, %2\n"_s.arg(pages).arg(c.said)))
            << run.out.toStdString();
        const PrintJob job = finishedJob(run);
        EXPECT_EQ(job.name.toStdString(), "Report");
        EXPECT_EQ(job.copies, c.copyCount);
        EXPECT_EQ(job.impressions, pages * c.copyCount);

        const QString printed = server->pdfOf(job);
        ASSERT_FALSE(printed.isEmpty()) << "no PDF from job " << job.id;
        EXPECT_EQ(pdfInfo(printed, u"Pages"_s).toInt(), pages * c.copyCount);
        EXPECT_EQ(pdfPageText(printed, pages * (c.copyCount - 1) + 1).toStdString(),
                  pdfPageText(printed, 1).toStdString())
            << "the last copy starts on the report's first page";
        const QString text = runTool(u"pdftotext"_s, {u"-layout"_s, printed, u"-"_s});
        for (const QString& expected :
             {u"Mapeamento Expedição Quartos"_s, u"(10) Desossa Matriz"_s, u"Ponta de Agulha"_s,
              u"Cliente: 2 - Mercado Bom Preço"_s, u"745,400"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(u"Total Geral\\s+9\\s+Peças"_s)));
        const QImage page = firstPage(printed);
        // A4 at 20 dpi, a part of a pixel at the edge counting as a pixel.
        EXPECT_EQ(page.size(), QSize(166, 234));
        EXPECT_GT(inkedPixels(page), page.width() * page.height() / 100) << "a blank page";
        // R14_RENDER_DIR=<dir> keeps the first page the queue printed as a picture at 100 dpi.
        if (const QString dir = qEnvironmentVariable("R14_RENDER_DIR"); !dir.isEmpty())
            runTool(u"pdftoppm"_s,
                    {u"-png"_s, u"-r"_s, u"100"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                     u"-singlefile"_s, printed,
                     u"%1/impresso-pela-fila-%2-copias"_s.arg(dir).arg(c.copyCount)});
    }
}

// A queue that would not print the report refuses it by name, with the server's reason, and
// the server never counts a job for it.
TEST_F(R14ReportPrinter, AQueueThatWouldNotPrintRefusesTheReport) {
    ASSERT_EQ(server->addQueuesThatWouldNotPrint().toStdString(), "");
    std::vector<testsupport::PrintServer::UnreadyQueue> cases =
        testsupport::PrintServer::queuesThatWouldNotPrint();
    cases.push_back(
        {u"NENHUMA"_s, u"a impressora \"NENHUMA\" não existe no servidor de impressão %1: "_s.arg(
                           server->socket())});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue.toStdString());
        const ToolRun run =
            r14Report(everyQuarter() + QStringList{u"--printer"_s, c.queue, u"--copies"_s, u"2"_s});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), "");
        EXPECT_TRUE(server->jobs(c.queue).empty());
    }
}

TEST_F(R14ReportPrinter, ListsTheQueuesWithoutAConnection) {
    ASSERT_EQ(server->addQueuesThatWouldNotPrint().toStdString(), "");
    const ToolRun run = runR14Report({u"--printer"_s});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              "PARADA\taceita trabalhos\tparada\tSem papel na bandeja 2\n"
              "PDF\taceita trabalhos\tociosa\t\n"
              "RECUSA\trecusa trabalhos\tociosa\tEm manutenção até as 14h\n");
}

} // namespace

#include "reportengine/SmallReport.h"
#include "reportengine/devices/TestApplication.h"
#include "reportengine/model/SubReport.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <semaphore>
#include <stdexcept>

namespace reportengine::testing {
namespace {

using dbaccess::DataType;

// Where the before-print events of one kind ran: how often, and how often not on the
// viewer's thread.
struct EventLog {
    std::atomic<int> calls = 0;
    std::atomic<int> elsewhere = 0;
};

// A list of numbers with a page header and a legend sub-report in the summary, every band
// with a before-print event as the shipping map has them: they read and change the
// window's widgets and query the legend on the window's connection.
class PreviewEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        requireApplication();
        useSmallPage(report);
        addPageBands(report);
        report.detail().setHeight(5000);
        addField(report.detail(), "N", 10000, 0);
        report.summary().setHeight(10000);
        legend = report.summary().add<SubReport>("legend");
        legend->setGeometry(0, 0, 100000, 5000);
        legend->setDataSet(&legendRows);
        legend->detail().setHeight(5000);
        addField(legend->detail(), "D", 0, 0);

        m_viewer = std::make_unique<PageViewer>();
        m_viewer->resize(600, 400);
        generation = new PreviewGeneration(m_viewer.get());
        const QThread* viewerThread = m_viewer->thread();
        const auto logged = [this, viewerThread](const char* kind) {
            return [log = &events[kind], viewerThread] {
                ++log->calls;
                if (QThread::currentThread() != viewerThread)
                    ++log->elsewhere;
            };
        };
        report.beforePrint = logged("report");
        report.pageHeader().beforePrint = logged("page header");
        report.detail().beforePrint = logged("detail");
        legend->detail().beforePrint = logged("legend detail");
    }

    // The report generated over `records` numbers; `queued` is released as each event
    // leaves the worker for the viewer's thread.
    void start(int records) {
        QList<QVariantList> rows;
        for (int i = 1; i <= records; ++i)
            rows << QVariantList{i};
        data = std::make_unique<RowsDataSet>(
            QVector<dbaccess::ColumnInfo>{{"N", DataType::Integer}}, rows);
        generation->start([this](const PaginateOptions& options) {
            PaginateOptions observed = options;
            observed.eventRunner = [this, toViewer = options.eventRunner](const auto& event) {
                queued.release();
                toViewer(event);
            };
            observed.pageFinished = [this, shown = options.pageFinished](const Document& document,
                                                                         int pageIndex) {
                if (pageIndex == 0)
                    firstPage = document.pages.front().get();
                shown(document, pageIndex);
            };
            return paginate(report, *data, observed);
        });
    }

    int calls() const {
        int total = 0;
        for (const auto& [kind, log] : events)
            total += log.calls;
        return total;
    }

    // Declared before the viewer: the worker uses them until the viewer is gone.
    Report report;
    SubReport* legend = nullptr;
    RowsDataSet legendRows{{{"D", DataType::Text}}, {{"d1"}, {"d2"}}};
    std::unique_ptr<RowsDataSet> data;
    std::map<std::string, EventLog> events;
    std::counting_semaphore<> queued{0};
    std::atomic<const Page*> firstPage = nullptr;

    std::unique_ptr<PageViewer> m_viewer;
    PreviewGeneration* generation = nullptr; // owned by the viewer
};

TEST_F(PreviewEventsTest, EveryEventRunsOnTheViewersThread) {
    QSignalSpy finished(generation, &PreviewGeneration::finished);
    start(30);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(finished.front().front().toBool()) << "not cancelled";
    for (const char* kind : {"report", "page header", "detail", "legend detail"}) {
        EXPECT_GT(events[kind].calls, 0) << kind;
        EXPECT_EQ(events[kind].elsewhere, 0) << kind << " ran on the worker";
    }
    EXPECT_EQ(events["detail"].calls, 30);
    EXPECT_EQ(events["legend detail"].calls, 2);
}

// The viewer shows the paginator's own pages, not copies, with the page counts patched in.
TEST_F(PreviewEventsTest, ShownPagesAreThePaginatorsPagesWithTheirCounts) {
    QSignalSpy finished(generation, &PreviewGeneration::finished);
    start(30);
    ASSERT_TRUE(finished.wait(10000));
    const Document* shown = m_viewer->document();
    ASSERT_NE(shown, nullptr);
    ASSERT_GT(shown->pageCount(), 1);
    EXPECT_EQ(shown->pages.front().get(), firstPage.load());
    EXPECT_TRUE(only("text", dumpPage(*shown, 0))
                    .last()
                    .endsWith(QStringLiteral("\"Página 1 de %1\"").arg(shown->pageCount())));
}

TEST_F(PreviewEventsTest, EventThatThrowsEndsTheGenerationAsFailed) {
    QSignalSpy failed(generation, &PreviewGeneration::failed);
    QSignalSpy finished(generation, &PreviewGeneration::finished);
    report.detail().beforePrint = [] {
        throw std::runtime_error("ORA-01013: usuário solicitou cancelamento");
    };
    start(30);
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.front().front().toString(),
              QStringLiteral("ORA-01013: usuário solicitou cancelamento"));
    EXPECT_FALSE(m_viewer->isGenerating());
}

// However the owner stops a generation whose event waits for the viewer's thread, it does
// not hang, and the event, delivered late, does nothing.
enum class Stop { Cancel, Restart, DeleteGeneration, DeleteViewer };

class PreviewEventsStopTest : public PreviewEventsTest,
                              public ::testing::WithParamInterface<Stop> {};

TEST_P(PreviewEventsStopTest, WhileAnEventWaitsDoesNotHang) {
    QSignalSpy finished(generation, &PreviewGeneration::finished);
    start(30);
    queued.acquire(); // the report's event waits: this thread has not run its event loop
    switch (GetParam()) {
    case Stop::Cancel:
        generation->cancel();
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_TRUE(finished.front().front().toBool()) << "cancelled";
        return; // the event may have run before the worker gave up on it
    case Stop::Restart:
        generation->start([](const PaginateOptions&) { return Document(); });
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(finished.front().front().toBool()) << "the second run ended";
        break;
    case Stop::DeleteGeneration:
        delete generation;
        break;
    case Stop::DeleteViewer:
        m_viewer.reset();
        break;
    }
    QTest::qWait(50);
    EXPECT_EQ(calls(), 0);
}

std::string stopName(const ::testing::TestParamInfo<Stop>& info) {
    switch (info.param) {
    case Stop::Cancel:
        return "Cancel";
    case Stop::Restart:
        return "Restart";
    case Stop::DeleteGeneration:
        return "DeleteGeneration";
    case Stop::DeleteViewer:
        return "DeleteViewer";
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(Owner, PreviewEventsStopTest,
                         ::testing::Values(Stop::Cancel, Stop::Restart, Stop::DeleteGeneration,
                                           Stop::DeleteViewer),
                         stopName);

} // namespace
} // namespace reportengine::testing

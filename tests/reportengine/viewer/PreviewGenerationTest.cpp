/*
 * Tests that PreviewGeneration fills a PageViewer page by page while a worker builds the document,
 * using hand-built documents from numberedDocument instead of real pagination. Each test passes
 * start() a function that gets PaginateOptions (a cancel flag and a pageFinished callback) and
 * returns the finished Document. The fixture makes the generation a child of the viewer, so
 * deleting the viewer also deletes it. Results are read from signal spies: finished, whose first
 * argument tells whether the run was cancelled, and failed, which carries the error text, plus the
 * viewer's page count, status text and isGenerating.
 */
#include "reportengine/viewer/PreviewGeneration.h"
#include "reportengine/devices/HandMadeDocument.h"
#include "reportengine/devices/TestApplication.h"
#include "reportengine/viewer/PageViewer.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>

namespace reportengine {
namespace {

using testing::numberedDocument;

// A generation that goes on until it is stopped, a minute at most.
bool goesOn(const PaginateOptions& options, const QDeadlineTimer& deadline) {
    // The cancel flag is read with load(), as it is shared with the generation; the tests rely on
    // cancel() and a restart setting it to end these loops.
    return !options.cancel->load() && !deadline.hasExpired();
}

// Hands the pages of `document` to the paginator's callback one by one, as pagination
// would, the first one before `goOn` is released.
Document deliver(const Document& document, const PaginateOptions& options,
                 const std::shared_future<void>& goOn) {
    // The pages go into a separate document so the viewer sees the page count grow; the fonts are
    // copied so the pages it gets can be drawn.
    Document growing;
    growing.fonts = document.fonts;
    for (const auto& page : document.pages) {
        // Only the shared page pointer is copied, so the viewer gets the same page objects that
        // the returned document holds.
        growing.pages.push_back(page);
        // The index is that of the page just added: 0, 1, 2 for a three-page document.
        options.pageFinished(growing, growing.pageCount() - 1);
        // A shared_future stays ready once set, so only the first page blocks; after the release,
        // pages 2 and 3 go through without waiting.
        goOn.wait();
    }
    return document;
}

class PreviewGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::requireApplication();
        m_viewer = std::make_unique<PageViewer>();
        m_viewer->resize(600, 400);
        m_generation = new PreviewGeneration(m_viewer.get());
    }

    std::unique_ptr<PageViewer> m_viewer;
    PreviewGeneration* m_generation = nullptr; // owned by the viewer
};

TEST_F(PreviewGenerationTest, FirstPageShowsBeforePaginationEnds) {
    std::promise<void> release;
    const std::shared_future<void> goOn = release.get_future().share();
    QSignalSpy finished(m_generation, &PreviewGeneration::finished);
    m_generation->start([&](const PaginateOptions& options) {
        return deliver(numberedDocument(3), options, goOn);
    });

    // The worker is now held after page 1, so the viewer must show a page while the generation is
    // still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_viewer->absolutePageNumber() == 1; }, 5000));
    EXPECT_TRUE(m_viewer->isGenerating());
    EXPECT_TRUE(m_generation->isRunning());
    // With one page delivered, the status names the next one, page 2, as being generated.
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Gerando página 2..."));

    // Releasing the worker lets pages 2 and 3 through and lets the run return, which emits
    // finished.
    release.set_value();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.front().front().toBool()) << "not cancelled";
    EXPECT_FALSE(m_generation->isRunning());
    EXPECT_EQ(m_viewer->pageCount(), 3);
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Página 1 de 3"));
}

TEST_F(PreviewGenerationTest, CancelKeepsThePagesDone) {
    QSignalSpy finished(m_generation, &PreviewGeneration::finished);
    m_generation->start([](const PaginateOptions& options) {
        Document document = numberedDocument(1);
        const QDeadlineTimer deadline(60000);
        while (goesOn(options, deadline)) {
            // Each new page copies page 1 and is numbered after the current count: 2, 3, and so
            // on, until cancelled.
            auto page = std::make_shared<Page>(document.page(0));
            page->number = document.pageCount() + 1;
            document.pages.push_back(std::move(page));
            options.pageFinished(document, document.pageCount() - 1);
            // Yielding gives the viewer's thread room to show pages while this loop runs.
            std::this_thread::yield();
        }
        return document;
    });
    // Waiting for two pages means that the cancel below has pages that it must keep.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_viewer->pageCount() >= 2; }, 5000));
    m_generation->cancel();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.front().front().toBool()) << "cancelled";
    EXPECT_GE(m_viewer->pageCount(), 2);
    EXPECT_FALSE(m_viewer->isGenerating());
    EXPECT_EQ(m_viewer->absolutePageNumber(), 1);
}

TEST_F(PreviewGenerationTest, FailureIsReportedAndTheViewerStops) {
    QSignalSpy failed(m_generation, &PreviewGeneration::failed);
    QSignalSpy finished(m_generation, &PreviewGeneration::finished);
    // The exception leaves the worker and comes back as the failed signal with its message, and
    // finished is still emitted.
    m_generation->start([](const PaginateOptions&) -> Document {
        throw std::runtime_error("ORA-00942: tabela ou visão não existe");
    });
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.front().front().toString(),
              QStringLiteral("ORA-00942: tabela ou visão não existe"));
    EXPECT_FALSE(m_viewer->isGenerating());
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Nenhuma página"));
}

// Regenerating while a run is still going abandons it: none of its pages reach the viewer.
TEST_F(PreviewGenerationTest, RestartAbandonsTheRunningGeneration) {
    QSignalSpy finished(m_generation, &PreviewGeneration::finished);
    m_generation->start([](const PaginateOptions& options) {
        Document document = numberedDocument(50);
        const QDeadlineTimer deadline(60000);
        // This run never reports a page and only stops when the second start below sets its cancel
        // flag.
        while (goesOn(options, deadline))
            std::this_thread::yield();
        return document;
    });
    m_generation->start([](const PaginateOptions&) { return numberedDocument(2); });
    ASSERT_TRUE(finished.wait(5000));
    // The wait gives a late finished from the abandoned run time to arrive, so the count of one
    // would catch it.
    QTest::qWait(50);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(m_viewer->pageCount(), 2);
}

// The viewer's regenerate runs the report again, for the page box's first entry.
TEST_F(PreviewGenerationTest, ViewerRegenerateRunsTheGenerationAgain) {
    QSignalSpy finished(m_generation, &PreviewGeneration::finished);
    int runs = 0;
    // Each run returns as many pages as runs so far, so two pages prove that regenerate ran the
    // same function a second time.
    m_generation->start([&runs](const PaginateOptions&) {
        ++runs;
        return numberedDocument(runs);
    });
    ASSERT_TRUE(finished.wait(5000));
    m_viewer->regenerate();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(m_viewer->pageCount(), 2);
}

TEST_F(PreviewGenerationTest, ViewerOutlivesTheGeneration) {
    // The viewer stays alive after its generation is deleted, so regenerate has nothing to run.
    delete m_generation;
    m_viewer->regenerate(); // nothing left to run, and nothing breaks
    EXPECT_EQ(m_viewer->pageCount(), 0);
}

} // namespace
} // namespace reportengine

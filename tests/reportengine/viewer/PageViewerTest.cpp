/*
 * Tests PageViewer, a scrolling widget that shows one page of a shared Document at a time on a
 * desk with SpaceAround pixels of margin. The tests cover paging, which clamps to the document,
 * the status text and pageChanged/statusChanged signals, and zooming by percentage or by fitting
 * the window. They also cover scrolling and the cache of drawn page images. A document can also be
 * shown while it grows: pagesAdded reports new pages, and generationFinished ends generation and
 * redraws pages that were patched. Most checks grab the viewport, which paints it, and then read
 * pixels or counters.
 */
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/devices/HandMadeDocument.h"
#include "reportengine/devices/TestApplication.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

using testing::addPage;
using testing::numberedDocument;

class PageViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::requireApplication();
        // Each test gets a fresh 600 × 400 viewer, shown and exposed before use, so zoom fits and
        // grabs work on real geometry.
        m_viewer = std::make_unique<PageViewer>();
        m_viewer->resize(600, 400);
        m_viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_viewer.get()));
    }

    // The page's width in pixels at the viewer's current zoom.
    int pageWidthInPixels() const {
        // horizontalRange spans the page plus SpaceAround on each side, so removing both margins
        // leaves the page's width.
        return m_viewer->horizontalRange() - 2 * PageViewer::SpaceAround;
    }

    std::unique_ptr<PageViewer> m_viewer;
};

TEST_F(PageViewerTest, PagesThroughTheDocument) {
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(12)));
    ASSERT_EQ(m_viewer->absolutePageNumber(), 1);
    QSignalSpy changed(m_viewer.get(), &PageViewer::pageChanged);

    struct Step {
        const char* what;
        std::function<void(PageViewer&)> action;
        int page;
        bool signalled;
    };
    // Each step names the page expected and whether pageChanged fires. A move that stays on the
    // same page emits nothing, while gotoPage clamps 0 to 1 and 99 to 12 and does emit.
    const std::vector<Step> steps = {
        {"first on the first", [](PageViewer& v) { v.firstPage(); }, 1, false},
        {"prior on the first", [](PageViewer& v) { v.priorPage(); }, 1, false},
        {"next", [](PageViewer& v) { v.nextPage(); }, 2, true},
        {"last", [](PageViewer& v) { v.lastPage(); }, 12, true},
        {"next on the last", [](PageViewer& v) { v.nextPage(); }, 12, false},
        {"prior", [](PageViewer& v) { v.priorPage(); }, 11, true},
        {"go to 5", [](PageViewer& v) { v.gotoPage(5); }, 5, true},
        {"go to 0", [](PageViewer& v) { v.gotoPage(0); }, 1, true},
        {"go to 99", [](PageViewer& v) { v.gotoPage(99); }, 12, true},
        {"first", [](PageViewer& v) { v.firstPage(); }, 1, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        changed.clear();
        step.action(*m_viewer);
        EXPECT_EQ(m_viewer->absolutePageNumber(), step.page);
        // ASSERT rather than EXPECT: front() below needs the signal to have been recorded.
        ASSERT_EQ(changed.size(), step.signalled ? 1 : 0);
        if (step.signalled) {
            EXPECT_EQ(changed.front().front().toInt(), step.page);
        }
    }
}

TEST_F(PageViewerTest, StatusFollowsThePage) {
    // The spy is connected before showDocument, so the first page's status is recorded too. Each
    // later page change adds its status once, in order, giving five announcements.
    QSignalSpy status(m_viewer.get(), &PageViewer::statusChanged);
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(12)));
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Página 1 de 12"));
    m_viewer->nextPage();
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Página 2 de 12"));
    m_viewer->nextPage(); // the same status is not announced twice
    m_viewer->nextPage();
    m_viewer->priorPage();
    QStringList announced;
    for (const QList<QVariant>& signal : status)
        announced << signal.front().toString();
    EXPECT_EQ(announced, (QStringList{"Página 1 de 12", "Página 2 de 12", "Página 3 de 12",
                                      "Página 4 de 12", "Página 3 de 12"}));
}

TEST_F(PageViewerTest, ShowsTheFirstPageWhilePaginationContinues) {
    auto growing = std::make_shared<Document>();
    const std::uint16_t font = testing::addFont(*growing, 10);
    QSignalSpy changed(m_viewer.get(), &PageViewer::pageChanged);
    m_viewer->showDocument(growing, false);
    // With no page yet, the page number is 0 and the status names the page being generated.
    EXPECT_EQ(m_viewer->absolutePageNumber(), 0);
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Gerando página 1..."));

    Page& first = addPage(*growing)
                      .text({20000, 280000, 90000, 5000}, QStringLiteral("Página 1 de ?"), font)
                      .page();
    m_viewer->pagesAdded();
    EXPECT_EQ(m_viewer->absolutePageNumber(), 1);
    // The first page to arrive becomes current and emits pageChanged once.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Gerando página 2..."));
    const QImage before = m_viewer->viewport()->grab().toImage();

    addPage(*growing);
    m_viewer->pagesAdded();
    // Pages appended later don't move the reader, but they can be reached at once.
    EXPECT_EQ(m_viewer->absolutePageNumber(), 1) << "the reader stays on the page shown";
    m_viewer->nextPage();
    EXPECT_EQ(m_viewer->absolutePageNumber(), 2);
    m_viewer->firstPage();

    // The last pass patches the page count into the pages already shown.
    first.texts[0].text = QStringLiteral("Página 1 de 2");
    // The text is moved as well as rewritten, so the grabbed image is sure to differ if the page
    // is drawn again.
    first.texts[0].box.top = 20000;
    m_viewer->generationFinished();
    // After generationFinished, generation is over and the status drops "Gerando" for the page's
    // own text.
    EXPECT_FALSE(m_viewer->isGenerating());
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Página 1 de 2"));
    EXPECT_NE(m_viewer->viewport()->grab().toImage(), before) << "the page was drawn again";
}

TEST_F(PageViewerTest, ZoomsToPercentagesAndToTheWindow) {
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(2)));
    const int screenDpi = m_viewer->logicalDpiX();
    // A4 is 210 mm wide. At 96 dpi, for example, 210 / 25.4 × 96 = 793.7, rounded up to 794
    // pixels.
    const auto a4Width = [](int dpi) { return qCeil(210 / 25.4 * dpi); };

    struct Case {
        const char* what;
        std::function<void(PageViewer&)> zoom;
        int percentage;
    };
    for (const Case& c : {Case{"100%", [](PageViewer& v) { v.setZoomPercentage(100); }, 100},
                          Case{"50%", [](PageViewer& v) { v.setZoomPercentage(50); }, 50},
                          Case{"150%", [](PageViewer& v) { v.setZoomPercentage(150); }, 150}}) {
        SCOPED_TRACE(c.what);
        c.zoom(*m_viewer);
        EXPECT_EQ(m_viewer->zoomSetting(), ZoomSetting::Percentage);
        EXPECT_EQ(m_viewer->zoomPercentage(), c.percentage);
        // The effective resolution is the screen's dpi times the percentage, with integer
        // division. At 96 dpi and 150%, for example, that is 144 dpi.
        EXPECT_EQ(pageWidthInPixels(), a4Width(screenDpi * c.percentage / 100));
    }

    // Fitting the page's width leaves nothing to scroll sideways, while the taller A4 page still
    // needs vertical scrolling.
    m_viewer->setZoomSetting(ZoomSetting::PageWidth);
    EXPECT_EQ(m_viewer->horizontalScrollBar()->maximum(), 0) << "the page fits the width";
    EXPECT_GT(m_viewer->verticalRange(), m_viewer->clientHeight()) << "and scrolls down";
    // The page may fall short of the viewer's width less its two margins, but by no more than 40
    // pixels.
    EXPECT_GT(pageWidthInPixels(), 600 - 2 * PageViewer::SpaceAround - 40);

    // Fitting the whole page leaves both scroll ranges at zero, and the whole range fits the
    // client height.
    m_viewer->setZoomSetting(ZoomSetting::WholePage);
    EXPECT_EQ(m_viewer->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(m_viewer->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(m_viewer->verticalRange(), m_viewer->clientHeight());

    // A fitted zoom follows the window.
    m_viewer->setZoomSetting(ZoomSetting::PageWidth);
    const int narrow = pageWidthInPixels();
    // Resizing with PageWidth set recomputes the zoom, so the wider window gives a wider page.
    m_viewer->resize(900, 400);
    EXPECT_GT(pageWidthInPixels(), narrow);
}

TEST_F(PageViewerTest, ScrollsWithinThePage) {
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(2)));
    m_viewer->setZoomPercentage(150);
    QScrollBar* vertical = m_viewer->verticalScrollBar();
    EXPECT_EQ(vertical->singleStep(), PageViewer::ScrollStep);
    // The vertical range is the A4 height, 297 mm, at 150% of the screen's dpi, rounded up, plus a
    // margin above and below.
    EXPECT_EQ(m_viewer->verticalRange(),
              qCeil(297 / 25.4 * m_viewer->logicalDpiX() * 1.5) + 2 * PageViewer::SpaceAround);

    // Scrolling to the range less the visible height must land exactly on the scroll bar's
    // maximum, the bottom of the page.
    vertical->setValue(m_viewer->verticalRange() - m_viewer->clientHeight());
    EXPECT_EQ(vertical->value(), vertical->maximum()) << "the bottom of the page";
    vertical->setValue(vertical->value() + 10 * vertical->singleStep());
    EXPECT_EQ(vertical->value(), vertical->maximum()) << "limited to the range";
    m_viewer->nextPage();
    // nextPage keeps the scroll position rather than returning to the top.
    EXPECT_EQ(vertical->value(), vertical->maximum()) << "paging keeps the position";
}

// The page is drawn on the desk with its space around it, at the top-left when scrolled to
// the origin, and what the page model holds shows on it.
TEST_F(PageViewerTest, DrawsThePageOnTheDesk) {
    Document document;
    addPage(document).rect({0, 0, 20000, 20000}, 0xff0000ff);
    m_viewer->showDocument(std::make_shared<const Document>(std::move(document)));
    m_viewer->setZoomPercentage(150);
    const QImage shown = m_viewer->viewport()->grab().toImage();
    const int space = PageViewer::SpaceAround;
    // Half a margin in from the corner lies on the desk, which must not be white.
    EXPECT_NE(shown.pixel(space / 2, space / 2), qRgb(255, 255, 255)) << "the desk";
    // Five pixels into the page lands inside the 20 mm blue square at its top-left corner.
    EXPECT_EQ(shown.pixel(space + 5, space + 5), qRgb(0, 0, 255)) << "the page's corner";
    EXPECT_EQ(shown.pixel(space + 200, space + 200), qRgb(255, 255, 255)) << "the paper";

    // Scrolling right by the margin plus 200 pixels puts plain paper, beyond the blue square, at
    // the viewport's left edge.
    m_viewer->horizontalScrollBar()->setValue(space + 200);
    EXPECT_EQ(m_viewer->viewport()->grab().toImage().pixel(space / 2, space + 5),
              qRgb(255, 255, 255))
        << "scrolled past the corner";
}

// Paging back and forth shows the pages already drawn at this zoom without drawing them
// again; the images kept stay within their budget, and a new zoom or the last pass of the
// generation draws them anew.
TEST_F(PageViewerTest, PagingBackShowsTheImagesAlreadyDrawn) {
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(12)));
    m_viewer->setZoomPercentage(100);
    struct Step {
        const char* what;
        std::function<void(PageViewer&)> action;
        int drawn; // pages drawn so far, once the viewer has painted
    };
    // Steps and counts: the first paint draws page 1, and next draws page 2. After that, paging
    // between them draws nothing. The new zoom draws page 2 again (3) and then page 1 at that zoom
    // (4). generationFinished draws the page shown anew (5).
    const Step steps[] = {
        {"the first page", [](PageViewer&) {}, 1},
        {"next", [](PageViewer& v) { v.nextPage(); }, 2},
        {"back", [](PageViewer& v) { v.priorPage(); }, 2},
        {"forth", [](PageViewer& v) { v.nextPage(); }, 2},
        {"another zoom", [](PageViewer& v) { v.setZoomPercentage(50); }, 3},
        {"back at that zoom", [](PageViewer& v) { v.priorPage(); }, 4},
        {"forth at that zoom", [](PageViewer& v) { v.nextPage(); }, 4},
        {"the pages patched by the last pass", [](PageViewer& v) { v.generationFinished(); }, 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action(*m_viewer);
        // Grabbing paints the viewport, and a page is drawn only when it is painted.
        m_viewer->viewport()->grab();
        EXPECT_EQ(m_viewer->pagesDrawn(), step.drawn);
    }

    // Drawing all 12 pages at 150% overfills the cache. The images kept must stay within
    // PageImageBytes and PageImages, yet at least two remain.
    m_viewer->setZoomPercentage(150);
    for (int page = 1; page <= 12; ++page) {
        m_viewer->gotoPage(page);
        m_viewer->viewport()->grab();
    }
    EXPECT_LE(m_viewer->pageImages().bytes(), PageViewer::PageImageBytes);
    EXPECT_GE(m_viewer->pageImages().count(), 2);
    EXPECT_LE(m_viewer->pageImages().count(), PageViewer::PageImages);
}

TEST_F(PageViewerTest, RegenerateAsksTheOwner) {
    int asked = 0;
    m_viewer->setRegenerateHandler([&] { ++asked; });
    // regenerate only calls the handler set by the owner, once per call.
    m_viewer->regenerate();
    EXPECT_EQ(asked, 1);
}

TEST_F(PageViewerTest, EmptyDocumentShowsNoPage) {
    // An empty document shows page 0 with the "Nenhuma página" status. Paging on it changes
    // nothing.
    m_viewer->showDocument(std::make_shared<const Document>());
    EXPECT_EQ(m_viewer->absolutePageNumber(), 0);
    EXPECT_EQ(m_viewer->statusText(), QStringLiteral("Nenhuma página"));
    m_viewer->nextPage();
    m_viewer->lastPage();
    EXPECT_EQ(m_viewer->absolutePageNumber(), 0);
}

} // namespace
} // namespace reportengine

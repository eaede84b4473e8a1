/*
 * Tests PageThumbnails, a strip of page pictures tied to a PageViewer, in a window laid out like
 * the preview: strip on the left, viewer taking the rest of the width. The tests drive the viewer
 * with showDocument, pagesAdded, paging calls and generationFinished, then check that the strip
 * follows. The checks cover its page count, the marked page, how many pictures it has drawn, and
 * the size of its picture cache. Grabbing the strip's viewport forces a paint, and pictureRect
 * gives each picture's place on screen, used to sample colours and to aim clicks.
 */
#include "reportengine/viewer/PageThumbnails.h"
#include "reportengine/devices/HandMadeDocument.h"
#include "reportengine/devices/TestApplication.h"
#include "reportengine/viewer/PageViewer.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace reportengine {
namespace {

using testing::addPage;
using testing::numberedDocument;

// A viewer with its thumbnail strip beside it, as the preview window has them.
class PageThumbnailsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::requireApplication();
        // The strip is given the viewer when it is built, so the viewer is created first. The test
        // waits until the window is exposed before anything grabs or clicks it.
        m_window = std::make_unique<QWidget>();
        m_window->resize(700, 500);
        auto* row = new QHBoxLayout(m_window.get());
        m_viewer = new PageViewer(m_window.get());
        m_strip = new PageThumbnails(m_viewer, m_window.get());
        row->addWidget(m_strip);
        row->addWidget(m_viewer, 1);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // What the strip shows now, as the reader sees it.
    QImage shown() const { return m_strip->viewport()->grab().toImage(); }

    // The colour just outside the page's picture, where the mark is drawn.
    QRgb besidePicture(int page) const {
        // The pixel sampled lies two pixels left of the picture, at its vertical centre, taken
        // from a fresh grab of the strip.
        const QRect picture = m_strip->pictureRect(page);
        return shown().pixel(picture.left() - 2, picture.center().y());
    }

    void click(int page) const {
        // The click lands at the centre of the page's picture, in the viewport's coordinates.
        QTest::mouseClick(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_strip->pictureRect(page).center());
    }

    bool inSight(int page) const {
        // A page counts as in sight only when its whole picture lies inside the viewport, not just
        // part of it.
        return m_strip->viewport()->rect().contains(m_strip->pictureRect(page));
    }

    std::unique_ptr<QWidget> m_window;
    PageViewer* m_viewer = nullptr;
    PageThumbnails* m_strip = nullptr;
};

TEST_F(PageThumbnailsTest, FollowPagesAsTheyAreAdded) {
    auto growing = std::make_shared<Document>();
    const std::uint16_t font = testing::addFont(*growing, 10);
    // Passing false shows a document that is still being built. Each later pagesAdded call tells
    // the viewer, and through it the strip, about the pages appended since.
    m_viewer->showDocument(growing, false);
    EXPECT_EQ(m_strip->pageCount(), 0);
    EXPECT_EQ(m_strip->markedPage(), 0);

    Page& first = addPage(*growing)
                      .text({20000, 20000, 150000, 30000}, QStringLiteral("Página 1 de ?"), font)
                      .page();
    m_viewer->pagesAdded();
    EXPECT_EQ(m_strip->pageCount(), 1);
    EXPECT_EQ(m_strip->markedPage(), 1);
    // Grabbing forces a paint, and a picture is drawn when it is painted.
    shown();
    EXPECT_EQ(m_strip->picturesDrawn(), 1) << "drawn as soon as it shows";

    addPage(*growing);
    m_viewer->pagesAdded();
    EXPECT_EQ(m_strip->pageCount(), 2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_strip->picturesDrawn() == 2; }, 5000))
        << "a new page in sight is drawn, the page before is kept";

    // The last pass patches the pages already shown: their pictures are drawn anew.
    first.rects.push_back(Rect{{0, 0, 210000, 297000}, 0xff000000});
    // A rect is painted only when paintOrder lists it; index 0 is the rect just pushed.
    first.paintOrder.push_back({PrimitiveKind::Rect, 0});
    const QImage before = shown();
    m_viewer->generationFinished();
    EXPECT_NE(shown(), before);
    // Both existing pictures are drawn again after generationFinished, taking the count from 2 to
    // 4.
    EXPECT_EQ(m_strip->picturesDrawn(), 4);

    // Another document replaces the pictures of the one before.
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(5)));
    EXPECT_EQ(m_strip->pageCount(), 5);
    EXPECT_EQ(m_strip->markedPage(), 1);
}

// A month of shipments makes thousands of pages: only those in sight are drawn, and the
// pictures kept stay within their budget however far the reader scrolls.
TEST_F(PageThumbnailsTest, DrawOnlyThePagesInSight) {
    // The test uses 3000 pages to show that drawing depends on what is visible, not on the
    // document's length.
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(3000)));
    shown();
    const int atTheTop = m_strip->picturesDrawn();
    // At the top, only the two to four pictures that fit the viewport are drawn.
    EXPECT_GE(atTheTop, 2);
    EXPECT_LE(atTheTop, 4);

    QScrollBar* vertical = m_strip->verticalScrollBar();
    // 300 page-steps scroll far into the document. Fewer than 1300 pictures drawn shows that only
    // those passed in sight were drawn, and the cache stays within PictureBytes while keeping more
    // than 20.
    for (int step = 0; step < 300; ++step) {
        vertical->setValue(vertical->value() + vertical->pageStep());
        shown();
    }
    EXPECT_LT(m_strip->picturesDrawn(), 1300);
    EXPECT_LE(m_strip->pictures().bytes(), PageThumbnails::PictureBytes);
    EXPECT_GT(m_strip->pictures().count(), 20) << "the last pictures seen are kept";

    vertical->setValue(vertical->maximum());
    const int drawn = m_strip->picturesDrawn();
    shown();
    // Jumping straight to the end draws at most as many pictures as filled the view at the top,
    // plus one, and none of the pages skipped over.
    EXPECT_LE(m_strip->picturesDrawn() - drawn, atTheTop + 1);
    EXPECT_TRUE(inSight(3000));
}

TEST_F(PageThumbnailsTest, ClickShowsThePageAndTheViewersPageIsMarked) {
    m_viewer->showDocument(std::make_shared<const Document>(numberedDocument(40)));
    // The mark uses the strip palette's Highlight colour, so the pixel beside the marked picture
    // must match it exactly.
    const QRgb mark = m_strip->palette().color(QPalette::Highlight).rgb();
    EXPECT_EQ(m_strip->markedPage(), 1);
    EXPECT_EQ(besidePicture(1), mark);
    EXPECT_NE(besidePicture(2), mark);

    click(2);
    EXPECT_EQ(m_viewer->absolutePageNumber(), 2);
    EXPECT_EQ(m_strip->markedPage(), 2);
    EXPECT_EQ(besidePicture(2), mark);
    EXPECT_NE(besidePicture(1), mark);

    // Paging in the viewer moves the mark, and the strip scrolls it into sight.
    struct Step {
        const char* what;
        std::function<void(PageViewer&)> paging;
        int page;
    };
    const Step steps[] = {
        {"last page", [](PageViewer& v) { v.lastPage(); }, 40},
        {"prior page", [](PageViewer& v) { v.priorPage(); }, 39},
        {"page typed", [](PageViewer& v) { v.gotoPage(17); }, 17},
        {"first page", [](PageViewer& v) { v.firstPage(); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.paging(*m_viewer);
        EXPECT_EQ(m_strip->markedPage(), step.page);
        EXPECT_TRUE(inSight(step.page));
        EXPECT_EQ(besidePicture(step.page), mark);
    }

    // Between two thumbnails there is no page to go to.
    const QPoint gap(m_strip->pictureRect(2).center().x(), m_strip->pictureRect(2).top() - 3);
    // A point 3 pixels above picture 2 falls in the gap between pictures 1 and 2. Clicking it
    // leaves the viewer on page 1, where the last step put it.
    QTest::mouseClick(m_strip->viewport(), Qt::LeftButton, Qt::NoModifier, gap);
    EXPECT_EQ(m_viewer->absolutePageNumber(), 1);
}

TEST_F(PageThumbnailsTest, PicturesShowThePages) {
    Document document;
    addPage(document);
    // The blue rect covers the upper half of page 2 (148.5 of 297 mm). Sampling at a quarter and
    // at three quarters of the picture's height tells the two halves apart.
    addPage(document).rect({0, 0, 210000, 148500}, 0xff0000ff);
    m_viewer->showDocument(std::make_shared<const Document>(std::move(document)));
    const QImage strip = shown();
    const auto at = [&](int page, qreal x, qreal y) {
        const QRect picture = m_strip->pictureRect(page);
        return QColor(strip.pixel(picture.left() + int(x * picture.width()),
                                  picture.top() + int(y * picture.height())));
    };
    EXPECT_EQ(at(1, 0.5, 0.25), QColor(Qt::white));
    EXPECT_EQ(at(2, 0.5, 0.25), QColor(Qt::blue)) << "the upper half of page 2 is blue";
    EXPECT_EQ(at(2, 0.5, 0.75), QColor(Qt::white));
    EXPECT_EQ(m_strip->pictureRect(1).width(), PageThumbnails::PictureWidth);
    // A picture is PictureWidth wide and keeps A4's 297:210 proportion, within a pixel of
    // rounding.
    EXPECT_NEAR(m_strip->pictureRect(1).height(), PageThumbnails::PictureWidth * 297 / 210, 1);
}

} // namespace
} // namespace reportengine

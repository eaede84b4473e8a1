#pragma once

#include "PreviewReport.h"
#include "controls/NumEdit.h"
#include "forms/Messages.h"
#include "forms/Task.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageThumbnails.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"
#include "support/GuiTestApplication.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace forms::testing {

// What the user sees of the viewer: the page and the vertical position on it.
struct Place {
    int page;
    int vertical;
    friend bool operator==(const Place&, const Place&) = default;
    friend void PrintTo(const Place& place, std::ostream* out) {
        *out << "page " << place.page << " at " << place.vertical;
    }
};

class PreviewWindowFixture : public ::testing::Test {
protected:
    // Previews the report; `user` acts on the window once it is shown and its pages are
    // made, then the window is closed as by its close box if still open.
    void preview(PreviewReport& report, const std::function<void()>& user) {
        TCF_Preview7 window(nullptr);
        window.setExports(exports);
        m_window = &window;
        bool userActed = false;
        ModalHook hook([&](QDialog&) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            waitForPages();
            user();
            userActed = true;
        });
        runToEnd(window.Execute(report.report, report.data()));
        m_window = nullptr;
        // The window was really shown modal, and the user saw it.
        EXPECT_EQ(hook.dialogs(), std::vector<QString>{QStringLiteral("CF_Preview7")});
        EXPECT_TRUE(userActed);
    }

    void preview(int pages, const std::function<void()>& user) {
        PreviewReport report(pages);
        preview(report, user);
    }

    reportengine::PreviewGeneration* generation() const {
        return m_window->ppViewer1->findChild<reportengine::PreviewGeneration*>();
    }

    void waitForPages() const {
        ASSERT_NE(generation(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !generation()->isRunning(); }, 10000));
    }

    // Into the page box as a user does, and the report generated again by that first entry.
    void enterPageBox() const {
        QTest::mouseClick(m_window->NumEdit1, Qt::LeftButton);
        ASSERT_TRUE(m_window->NumEdit1->hasFocus());
        ASSERT_TRUE(m_window->Executed);
        waitForPages();
    }

    // Opens the zoom list, walks to the choice with the arrow keys and takes it.
    void chooseZoom(const QString& choice) const {
        QComboBox* list = m_window->AdrockComboBox1;
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* items = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(items->window()));
        const int wanted = list->findText(choice);
        ASSERT_GE(wanted, 0) << choice.toStdString();
        for (int step = 0; step < list->count() && items->currentIndex().row() != wanted; ++step)
            QTest::keyClick(items,
                            wanted > items->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(items, Qt::Key_Return);
        testsupport::settle();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(m_window->NumEdit1, Qt::Key(key), modifiers);
    }

    Place place() const {
        return {m_window->ppViewer1->absolutePageNumber(),
                m_window->ppViewer1->verticalScrollBar()->value()};
    }

    // Prints as the user does and waits, a minute at most, for the print job to end.
    void clickPrintAndWait() const {
        QTest::mouseClick(m_window->B_Imprime, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isPrinting(); }, 60000))
            << "the print never ended";
    }

    void clickThumbnail(int page) const {
        reportengine::PageThumbnails* thumbnails = m_window->ppThumbnails1;
        QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, Qt::NoModifier,
                          thumbnails->pictureRect(page).center());
    }

    int bottom() const {
        return m_window->ppViewer1->verticalRange() - m_window->ppViewer1->clientHeight();
    }

    TCF_Preview7* m_window = nullptr;
    // What the report's window would hand the preview besides the PDF.
    PreviewExports exports;
};

} // namespace forms::testing

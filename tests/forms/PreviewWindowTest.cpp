/*
 * Runs the preview window modally over the test report and acts as the user does. The tests cover
 * the page box's keys, the paging and zoom controls, thumbnails, the popup menu, printing and
 * reports that fail. Each test calls the fixture's preview, whose lambda runs once the window is
 * active and its pages are made. MessageHook records the messages the window asks to show, so
 * tests check their kind and text, often after the window has closed. Print dialogs block in their
 * own event loop, so timers firing every 10 ms find them as the active modal widget and answer
 * them.
 */
#include "PreviewWindowFixture.h"
#include "controls/NumEdit.h"
#include "forms/Messages.h"
#include "forms/ProgressWindow.h"
#include "forms/Task.h"
#include "forms/U_Preview7.h"
#include "reportengine/devices/PopplerTools.h"
#include "reportengine/viewer/PageThumbnails.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"
#include "support/GuiTestApplication.h"
#include "support/PrintDialogAnswer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace forms {
namespace {

using reportengine::PageThumbnails;
using reportengine::PreviewGeneration;
using reportengine::ZoomSetting;
using testing::Place;

using PreviewWindowTest = testing::PreviewWindowFixture;

TEST_F(PreviewWindowTest, OpensMaximisedOnTheFirstPageFittedToItsWidth) {
    preview(3, [this] {
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(m_window->isMaximized());
        EXPECT_EQ(m_window->ppViewer1->pageCount(), 3);
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 1);
        EXPECT_EQ(m_window->AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(m_window->ppViewer1->zoomSetting(), ZoomSetting::PageWidth);
        // Executed stays false until the page box is first entered.
        EXPECT_FALSE(m_window->Executed);
        EXPECT_EQ(m_window->NumEdit1->value(), 1);
        EXPECT_EQ(m_window->NumEdit1->unfocusedText(), QStringLiteral("1"));
        EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Página 1 de 3"));
        // bottom() is the vertical range minus the visible height, so a positive value means the
        // page is taller than the view.
        EXPECT_GT(bottom(), 0) << "a page fitted to the width scrolls";
    });
}

TEST_F(PreviewWindowTest, PagingKeysInThePageBox) {
    preview(3, [this] {
        enterPageBox();
        // Read after enterPageBox, so it is the step of the zoom in force for every row.
        const int step = m_window->ppViewer1->verticalScrollBar()->singleStep();
        struct Step {
            const char* what;
            int key;
            Qt::KeyboardModifiers modifiers;
            std::function<Place()> expected;
        };
        // Expected places are lambdas, so bottom() is read after each key press, when the page and
        // its size are current.
        const auto at = [](int page, int vertical) {
            return [=] { return Place{page, vertical}; };
        };
        const auto atBottom = [this](int page) {
            return [=, this] { return Place{page, bottom()}; };
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        // Each row starts from the place left by the one before. Page Up at the top of page 1 has
        // no prior page, so it stays there at the bottom. Page Down at the bottom of the last page
        // goes to that page's top.
        const Step steps[] = {
            {"Page Up at the top of page 1 stays on it, at its bottom", Qt::Key_PageUp, none,
             atBottom(1)},
            {"Page Up within the page scrolls up", Qt::Key_PageUp, none,
             [&] {
                 return Place{1, bottom() - 10 * step};
             }},
            {"Down scrolls one step", Qt::Key_Down, none,
             [&] {
                 return Place{1, bottom() - 9 * step};
             }},
            {"Up scrolls one step", Qt::Key_Up, none,
             [&] {
                 return Place{1, bottom() - 10 * step};
             }},
            {"End alone goes to the bottom of the page", Qt::Key_End, none, atBottom(1)},
            {"Page Down at the bottom goes to the top of the next page", Qt::Key_PageDown, none,
             at(2, 0)},
            {"Page Down within the page scrolls down", Qt::Key_PageDown, none, at(2, 10 * step)},
            {"Home goes to the top of the page", Qt::Key_Home, none, at(2, 0)},
            {"Page Up at the top of page 2 goes to the bottom of page 1", Qt::Key_PageUp, none,
             atBottom(1)},
            {"Ctrl+End goes to the last page", Qt::Key_End, Qt::ControlModifier, atBottom(3)},
            {"Page Down at the bottom of the last page goes to its top", Qt::Key_PageDown, none,
             at(3, 0)},
            {"End", Qt::Key_End, none, atBottom(3)},
            {"Ctrl+Shift+Home goes to the top, not to the first page", Qt::Key_Home,
             Qt::ControlModifier | Qt::ShiftModifier, at(3, 0)},
            {"Ctrl+Home goes to the first page", Qt::Key_Home, Qt::ControlModifier, at(1, 0)},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            press(step.key, step.modifiers);
            EXPECT_EQ(place(), step.expected());
            // The page box must follow every key and keep the focus.
            EXPECT_EQ(m_window->NumEdit1->value(), place().page);
            EXPECT_TRUE(m_window->NumEdit1->hasFocus());
        }
    });
}

TEST_F(PreviewWindowTest, EnterGoesToTheTypedPageWithoutLeavingTheBox) {
    preview(4, [this] {
        enterPageBox();
        QTest::keyClicks(m_window->NumEdit1, QStringLiteral("3"));
        press(Qt::Key_Return);
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 3);
        EXPECT_TRUE(m_window->NumEdit1->hasFocus());
        EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Página 3 de 4"));

        // A page past the last shows the last; the box follows the viewer.
        QTest::keyClicks(m_window->NumEdit1, QStringLiteral("9"));
        // The value typed past the last page lands on page 4, and the box is corrected to match
        // the viewer.
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 4);
        EXPECT_EQ(m_window->NumEdit1->value(), 4);
    });
}

TEST_F(PreviewWindowTest, LeavingTheBoxGoesToTheTypedPage) {
    preview(3, [this] {
        enterPageBox();
        QTest::keyClicks(m_window->NumEdit1, QStringLiteral("2"));
        QTest::mouseClick(m_window->ppViewer1->viewport(), Qt::LeftButton);
        EXPECT_FALSE(m_window->NumEdit1->hasFocus());
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 2);
    });
}

TEST_F(PreviewWindowTest, APageNumberTooLargeIsShownAsAnErrorAndTheWindowStays) {
    MessageHook messages;
    preview(3, [&] {
        enterPageBox();
        // The box is too narrow to type it: the value arrives as a page number would.
        m_window->NumEdit1->setValue(10000000000.0L);
        press(Qt::Key_Return);
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.requests()[0].text,
                  QStringLiteral("'10000000000' não é um valor inteiro válido"));
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 1);
    });
}

TEST_F(PreviewWindowTest, PagingButtonsMoveTheViewerAndThePageBoxAndStatusFollow) {
    preview(3, [this] {
        struct Click {
            QToolButton* button;
            int page;
        };
        // Trace from page 1: SpeedButton5 gives 2, SpeedButton6 gives 3, and SpeedButton5 stays on
        // 3. SpeedButton4 gives 2, SpeedButton3 gives 1, and SpeedButton4 stays on 1. So moving on
        // or back stops at the ends.
        const Click clicks[] = {
            {m_window->SpeedButton5, 2}, {m_window->SpeedButton6, 3}, {m_window->SpeedButton5, 3},
            {m_window->SpeedButton4, 2}, {m_window->SpeedButton3, 1}, {m_window->SpeedButton4, 1},
        };
        for (const Click& click : clicks) {
            // The button's tooltip names the step in a failure.
            SCOPED_TRACE(click.button->toolTip().toStdString());
            QTest::mouseClick(click.button, Qt::LeftButton);
            EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), click.page);
            EXPECT_EQ(m_window->NumEdit1->value(), click.page);
            EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Página %1 de 3").arg(click.page));
        }
        EXPECT_FALSE(m_window->Executed) << "the buttons take no focus";
    });
}

TEST_F(PreviewWindowTest, StatusLineFollowsTheViewerWhileGenerating) {
    preview(3, [this] {
        // The spy is attached before the page box is entered, so it catches the status of the
        // generation that the entry starts.
        QSignalSpy status(m_window->ppViewer1, &reportengine::PageViewer::statusChanged);
        enterPageBox();
        ASSERT_FALSE(status.isEmpty());
        EXPECT_EQ(status.front().front().toString(), QStringLiteral("Gerando página 1..."));
        EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Página 1 de 3"));
        // Once generation ends, the label holds the viewer's final status, not the "Gerando
        // página" text.
        EXPECT_EQ(m_window->L_Status->text(), m_window->ppViewer1->statusText());
    });
}

TEST_F(PreviewWindowTest, NormalSizeAndOneHundredPercentAreTheSameZoom) {
    preview(2, [this] {
        reportengine::PageViewer* viewer = m_window->ppViewer1;
        chooseZoom(QStringLiteral("Tamanho Normal"));
        // The horizontal range stands for the page width drawn at that zoom.
        const int normalWidth = viewer->horizontalRange();
        EXPECT_EQ(viewer->zoomSetting(), ZoomSetting::Percentage);
        EXPECT_EQ(viewer->zoomPercentage(), 100);

        chooseZoom(QStringLiteral("Página Inteira"));
        EXPECT_EQ(viewer->zoomSetting(), ZoomSetting::WholePage);
        EXPECT_NE(viewer->horizontalRange(), normalWidth);

        chooseZoom(QStringLiteral("100%"));
        EXPECT_EQ(viewer->zoomSetting(), ZoomSetting::Percentage);
        EXPECT_EQ(viewer->zoomPercentage(), 100);
        EXPECT_EQ(viewer->horizontalRange(), normalWidth);

        chooseZoom(QStringLiteral("50%"));
        EXPECT_EQ(viewer->zoomPercentage(), 50);
        chooseZoom(QStringLiteral("Largura da Página"));
        EXPECT_EQ(viewer->zoomSetting(), ZoomSetting::PageWidth);
    });
}

TEST_F(PreviewWindowTest, AZoomChoiceMovesToThePageBoxRegeneratingTheFirstTime) {
    preview(3, [this] {
        // The spy starts after the first generation, so it counts only generation started by the
        // zoom choice.
        QSignalSpy finished(generation(), &PreviewGeneration::finished);
        chooseZoom(QStringLiteral("150%"));
        EXPECT_TRUE(m_window->NumEdit1->hasFocus());
        EXPECT_TRUE(m_window->Executed);
        waitForPages();
        EXPECT_EQ(finished.size(), 1) << "generated again";

        // Sideways scrolling from the box, now that the page is wider than the window.
        const int step = m_window->ppViewer1->horizontalScrollBar()->singleStep();
        // Right, Right, then Left leaves the scroll one step across, which needs a page wider than
        // the view.
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Left);
        EXPECT_EQ(m_window->ppViewer1->horizontalScrollBar()->value(), step);

        chooseZoom(QStringLiteral("25%"));
        EXPECT_TRUE(m_window->NumEdit1->hasFocus());
        EXPECT_FALSE(generation()->isRunning());
        // Gives a late second generation the chance to run and be counted before the check.
        testsupport::settle();
        EXPECT_EQ(finished.size(), 1) << "not generated a second time";
    });
}

TEST_F(PreviewWindowTest, MenuShortcutsWorkFromThePageBox) {
    preview(3, [this] {
        enterPageBox();
        // Ctrl+Z moves the focus to the zoom list, and Ctrl+G moves it back to the page box.
        QTest::keyClick(m_window->NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(m_window->AdrockComboBox1->hasFocus()) << "Ctrl+Z is the zoom, not undo";
        QTest::keyClick(m_window->AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(m_window->NumEdit1->hasFocus());

        QSignalSpy closing(m_window, &QDialog::finished);
        QTest::keyClick(m_window->NumEdit1, Qt::Key_Escape);
        EXPECT_EQ(closing.size(), 1);
        EXPECT_FALSE(m_window->isVisible());
    });
}

TEST_F(PreviewWindowTest, PopupMenuOnTheViewer) {
    preview(2, [this] {
        QWidget* pages = m_window->ppViewer1->viewport();
        // The event is sent directly to the viewport, so the menu opens without a real right
        // click.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pages->rect().center(),
                                     pages->mapToGlobal(pages->rect().center()));
        QCoreApplication::sendEvent(pages, &rightClick);
        EXPECT_TRUE(m_window->PopupMenu1->isVisible());
        QStringList items;
        for (const QAction* item : m_window->PopupMenu1->actions())
            items << (item->isSeparator() ? QStringLiteral("-")
                                          : item->text() + u' ' + item->shortcut().toString());
        EXPECT_EQ(items, (QStringList{"Imprime Ctrl+P", "-", "Ir para página ... Ctrl+G",
                                      "Zoom Ctrl+Z", "-", "Sair Esc"}));
        m_window->PopupMenu1->close();
    });
}

// The tests' computer has no printer, so every print shows this notice first.
const QString noPrinter =
    QStringLiteral("Nenhuma impressora está instalada neste computador: o relatório só pode ser "
                   "gravado em arquivo PDF. Escolha o arquivo na janela de impressão, ou instale "
                   "uma impressora e imprima de novo.");

TEST_F(PreviewWindowTest, PrintingAsksForThePrinterFromTheMenuShortcut) {
    // The tests' computer has no printer: the user hears so first.
    MessageHook messages;
    preview(2, [this] {
        // The printer dialog is the engine's own: answered here as the user who changes
        // their mind.
        QString asked;
        QTimer answer;
        // Records the class of whatever modal widget is active and closes it, as a user backing
        // out of the dialog would.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                asked = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        answer.start(10);
        QTest::keyClick(m_window->NumEdit1, Qt::Key_P, Qt::ControlModifier);
        // Printing runs its own event loop; waiting for it to end gives the timer time to find the
        // dialog.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_window->isPrinting(); }, 60000));
        answer.stop();
        EXPECT_EQ(asked, QStringLiteral("QPrintDialog"));
        EXPECT_TRUE(m_window->isVisible());
    });
    // Checked after preview returns: the no-printer notice is the only message shown.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.requests()[0].text, noPrinter);
}

TEST_F(PreviewWindowTest, ThumbnailsBesideThePageGoToAPageAndMarkThePageShown) {
    preview(4, [this] {
        PageThumbnails* thumbnails = m_window->ppThumbnails1;
        ASSERT_EQ(m_window->findChild<PageThumbnails*>(QStringLiteral("ppThumbnails1")),
                  thumbnails);
        EXPECT_TRUE(thumbnails->isVisible());
        // The thumbnails' right edge must not pass the viewer's left edge.
        EXPECT_LE(thumbnails->geometry().right(), m_window->ppViewer1->geometry().left())
            << "left of the page";
        EXPECT_EQ(thumbnails->pageCount(), 4);
        EXPECT_EQ(thumbnails->markedPage(), 1);

        clickThumbnail(3);
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 3);
        EXPECT_EQ(m_window->NumEdit1->value(), 3);
        EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Página 3 de 4"));
        EXPECT_EQ(thumbnails->markedPage(), 3);
        EXPECT_FALSE(m_window->Executed) << "the thumbnails take no focus";

        QTest::mouseClick(m_window->SpeedButton4, Qt::LeftButton);
        EXPECT_EQ(thumbnails->markedPage(), 2);

        // The page box's first entry generates the report again; the thumbnails follow.
        enterPageBox();
        EXPECT_EQ(thumbnails->pageCount(), 4);
        EXPECT_EQ(thumbnails->markedPage(), 1);
        QTest::keyClicks(m_window->NumEdit1, QStringLiteral("4"));
        press(Qt::Key_Return);
        EXPECT_EQ(thumbnails->markedPage(), 4);
        // Page Down from the top of page 4 only scrolls, so it is Ctrl+Home that marks page 1
        // again.
        press(Qt::Key_PageDown);
        press(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(thumbnails->markedPage(), 1);

        // Clicked while in the page box, a thumbnail leaves the focus there.
        clickThumbnail(2);
        EXPECT_EQ(m_window->NumEdit1->value(), 2);
        EXPECT_TRUE(m_window->NumEdit1->hasFocus());
        EXPECT_EQ(thumbnails->markedPage(), 2);
    });
}

// The pages generated are kept: going back and forth neither generates the report again
// nor draws a page already drawn at this zoom.
TEST_F(PreviewWindowTest, PagingNeverGeneratesTheReportAgain) {
    testing::PreviewReport report(5);
    int generated = 0;
    // Counts runs of the whole report, so any generation after the first shows up.
    report.report.beforePrint = [&generated] { ++generated; };
    preview(report, [&] {
        ASSERT_EQ(generated, 1);
        // Grabbing the viewport forces a paint, so pagesDrawn counts the page on screen.
        m_window->ppViewer1->viewport()->grab();
        const int drawn = m_window->ppViewer1->pagesDrawn(); // page 1
        // The pages visited are 5, 4, 2, 1, 4, 5 and 1; only 5, 4 and 2 are new at this zoom.
        const std::function<void()> paging[] = {
            [&] { QTest::mouseClick(m_window->SpeedButton6, Qt::LeftButton); }, // 5
            [&] { QTest::mouseClick(m_window->SpeedButton4, Qt::LeftButton); }, // 4
            [&] { clickThumbnail(2); },
            [&] { QTest::mouseClick(m_window->SpeedButton3, Qt::LeftButton); }, // 1
            [&] { clickThumbnail(4); },
            [&] { QTest::mouseClick(m_window->SpeedButton6, Qt::LeftButton); }, // 5
            [&] { clickThumbnail(1); },
        };
        for (const auto& step : paging) {
            step();
            m_window->ppViewer1->viewport()->grab();
        }
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 1);
        EXPECT_EQ(generated, 1);
        EXPECT_FALSE(generation()->isRunning());
        EXPECT_EQ(m_window->ppViewer1->pagesDrawn(), drawn + 3) << "pages 5, 4 and 2, once each";
    });
}

TEST_F(PreviewWindowTest, PrintingToAPdfFileFromTheDialog) {
    MessageHook messages;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("mapa.pdf"));
    testing::PreviewReport report(2);
    report.report.setDocumentName(QStringLiteral("Mapa de teste"));
    int jobs = 0;
    report.report.beforePrint = [&jobs] { ++jobs; };
    preview(report, [&] {
        ASSERT_EQ(jobs, 1);
        // PrintDialogAnswer answers the print dialog with the PDF path, as the user picking a file
        // would.
        const testsupport::PrintDialogAnswer user(pdf);
        clickPrintAndWait();
        EXPECT_TRUE(user.answered());
        EXPECT_TRUE(m_window->isVisible());
        // The print is a job of its own, as from the report's window: the report's handlers
        // run again, so what they read is read at the print.
        EXPECT_EQ(jobs, 2);
    });

    using reportengine::testing::pdfInfo;
    // Two pages hold 14 lines, so "Linha 14" opens page 2.
    ASSERT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Mapa de teste"));
    EXPECT_TRUE(reportengine::testing::pdfPageText(pdf, 2).contains(QStringLiteral("Linha 14")));
    const auto fonts = reportengine::testing::pdfFonts(pdf);
    // The list must not be empty, or the loop below would check nothing.
    ASSERT_FALSE(fonts.isEmpty());
    for (const reportengine::testing::PdfFont& font : fonts) {
        SCOPED_TRACE(font.name.toStdString());
        EXPECT_TRUE(font.embedded);
        EXPECT_TRUE(font.subset);
    }
}

// The pages for the printer are made again beside the preview, which says so after a moment
// and lets the user stop them: the report's end is never reached, the printer never asked for.
TEST_F(PreviewWindowTest, CancelarStopsThePagesMadeForThePrint) {
    MessageHook messages;
    testing::PreviewReport report(3);
    int jobs = 0;
    bool printEnded = false;
    // Acts only on the second run, the one made for the print. It waits up to 10 s for the
    // progress window, then clicks its cancel button.
    report.report.beforePrint = [&] {
        if (++jobs < 2)
            return;
        ProgressWindow* progress = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                progress = m_window->findChild<ProgressWindow*>();
                return progress && progress->isVisible();
            },
            10000))
            << "no progress for the print's pages";
        if (progress) {
            EXPECT_TRUE(progress->doing()->text().startsWith(
                QStringLiteral("Gerando as páginas do relatório")));
            progress->cancelButton()->click();
        }
    };
    // A summary band is reached only at the report's end, so its handler shows whether the print
    // run got that far.
    report.report.summary().setHeight(10);
    report.report.summary().beforePrint = [&] { printEnded = jobs > 1; };
    preview(report, [&] {
        bool printerAsked = false;
        QTimer dialogs;
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            // Any QPrintDialog that appears is rejected and recorded, since the print must stop
            // before the printer is asked for.
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                printerAsked = true;
                dialog->reject();
            }
        });
        dialogs.start(10);
        clickPrintAndWait();
        EXPECT_EQ(jobs, 2);
        EXPECT_FALSE(printEnded) << "the pages went on after Cancelar";
        EXPECT_FALSE(printerAsked) << "the pages went on to the printer";
        // After cancelling, no ProgressWindow child of the window is left.
        EXPECT_EQ(m_window->findChild<ProgressWindow*>(), nullptr);
        EXPECT_TRUE(m_window->isVisible());
    });
    ASSERT_EQ(messages.requests().size(), 1u) << "only the notice that there is no printer";
    EXPECT_EQ(messages.requests()[0].text, noPrinter);
}

// The folder chosen in the dialog went away (a network drive lost) before the print went
// out: the user is told what to change, nothing is written, and the preview stays.
TEST_F(PreviewWindowTest, PrintingToAFolderThatWentAwaySaysSo) {
    MessageHook messages;
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("rede"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pdf = QDir(folder).filePath(QStringLiteral("mapa.pdf"));
    preview(2, [&] {
        // The second argument deletes the chosen folder, so the write of the file fails.
        const testsupport::PrintDialogAnswer user(
            pdf, [&] { ASSERT_TRUE(QDir(folder).removeRecursively()); });
        clickPrintAndWait();
        EXPECT_TRUE(user.answered());
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(m_window->ppViewer1->pageCount(), 2);
    });
    // The notice about the missing printer comes first, then the error naming both the file and
    // the missing folder.
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests()[0].text, noPrinter);
    EXPECT_EQ(messages.requests()[1].kind, MessageKind::Error);
    EXPECT_EQ(messages.requests()[1].text,
              QStringLiteral("Não foi possível gravar o arquivo \"%1\": a pasta %2 não existe; "
                             "crie-a ou escolha outra pasta.")
                  .arg(pdf, folder));
    // No file was written, and the folder was not made again.
    EXPECT_TRUE(QDir(top.path()).isEmpty());
}

// The pages made before the report failed belong to a report without its end: none is shown,
// and none can be printed.
TEST_F(PreviewWindowTest, AReportThatFailsAfterItsFirstPagesShowsNoPageToPrint) {
    MessageHook messages;
    testing::PreviewReport report(3);
    report.report.summary().setHeight(5000);
    // The summary runs after pages 1 to 3 are made, so the failure comes at the report's end.
    report.report.summary().beforePrint = [] {
        throw std::runtime_error("ORA-03113: fim de arquivo no canal de comunicação");
    };
    preview(report, [&] {
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text,
                  QStringLiteral("ORA-03113: fim de arquivo no canal de comunicação"));
        // The pages made before the failure are dropped, and the status line says there is none.
        EXPECT_EQ(m_window->ppViewer1->pageCount(), 0);
        EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Nenhuma página"));
        bool printerAsked = false;
        QTimer dialogs;
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            // Any modal widget other than the preview window counts as a print dialog that should
            // not have opened.
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != m_window) {
                printerAsked = true;
                dialog->close();
            }
        });
        dialogs.start(10);
        QTest::mouseClick(m_window->B_Imprime, Qt::LeftButton);
        testsupport::settle();
        EXPECT_FALSE(printerAsked);
        // Clicking print on no pages adds no message to the one from the failure.
        EXPECT_EQ(messages.requests().size(), 1u);
        EXPECT_TRUE(m_window->isVisible());
    });
}

TEST_F(PreviewWindowTest, AReportThatFailsShowsItsErrorAndTheWindowStays) {
    MessageHook messages;
    testing::PreviewReport report(2);
    // The report fails before its first page, and its message is shown as an error.
    report.report.beforePrint = [] { throw std::runtime_error("Logotipo ilegível"); };
    preview(report, [&] {
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.requests()[0].text, QStringLiteral("Logotipo ilegível"));
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(m_window->L_Status->text(), QStringLiteral("Nenhuma página"));
    });
}

TEST_F(PreviewWindowTest, TheCloseButtonEndsThePreview) {
    preview(3, [this] {
        QSignalSpy closing(m_window, &QDialog::finished);
        // B_Sair ends the dialog, and finished is emitted exactly once.
        QTest::mouseClick(m_window->B_Sair, Qt::LeftButton);
        EXPECT_EQ(closing.size(), 1);
        EXPECT_FALSE(m_window->isVisible());
    });
}

} // namespace
} // namespace forms

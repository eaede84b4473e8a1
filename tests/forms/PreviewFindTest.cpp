/*
 * Drives the preview window's find bar with keys, buttons and pasted text, and checks the count
 * label, the page shown, the page box, the status line and the viewer's marks. Each test acts
 * inside the fixture's preview call, so the window is modal, active and has made its pages before
 * the lambda runs. FindSteps reads the bar and the viewer of that window for the checks. One test
 * hooks the detail band's beforePrint to start a search while the report is still being made. The
 * last test checks that Esc first closes the bar, and only a second Esc ends the window.
 */
#include "PreviewWindowFixture.h"
#include "forms/PreviewFindBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace forms {
namespace {

using PreviewFindTest = testing::PreviewWindowFixture;

// Keeps a pointer to the window it does not own; the fixture's window lives on preview's stack, so
// a FindSteps is only usable inside the preview lambda.
class FindSteps {
public:
    explicit FindSteps(TCF_Preview7* window) : m_window(window) {}

    PreviewFindBar* bar() const { return m_window->PanelLocalizar; }
    // The count label reads as "1 de 9" when the first of nine places is current, or "Nenhuma
    // ocorrência" when nothing matched.
    QString places() const { return bar()->places()->text(); }
    int page() const { return m_window->ppViewer1->absolutePageNumber(); }

    // The place shown is marked apart from the others on its page, and in sight.
    void expectCurrentMarkInSight() const {
        reportengine::PageViewer* viewer = m_window->ppViewer1;
        // Both asserts keep the index in range before marks() is read with it; a current mark of
        // -1 stops here instead of indexing the vector.
        ASSERT_GE(viewer->currentMark(), 0);
        ASSERT_LT(std::size_t(viewer->currentMark()), viewer->marks().size());
        const QRect mark = viewer->boxOnScreen(viewer->marks()[viewer->currentMark()]);
        // QRect::contains with a rectangle needs the whole mark inside the viewport, so a mark cut
        // off at an edge fails as well.
        EXPECT_TRUE(viewer->viewport()->rect().contains(mark))
            << "mark at " << mark.y() << ", viewport " << viewer->viewport()->height();
    }

private:
    TCF_Preview7* m_window;
};

TEST_F(PreviewFindTest, EnterAndF3GoForwardShiftGoesBackWrappingWithAWord) {
    // "Linha 2" on page 1, "Linha 20" to "Linha 26" on page 2, "Linha 27" on page 3.
    preview(3, [this] {
        const FindSteps find(m_window);
        QTest::keyClick(m_window->ppViewer1, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(find.bar()->isVisible());
        ASSERT_TRUE(find.bar()->findText()->hasFocus());
        // The three-page report holds "Linha 1" to "Linha 27". Upper-case typing matches "Linha 2"
        // and "Linha 20" to "Linha 27", which is nine places. The count is read straight after
        // typing, so the search runs as the text changes.
        QTest::keyClicks(find.bar()->findText(), QStringLiteral("LINHA 2"));
        EXPECT_EQ(find.places(), QStringLiteral("1 de 9"));
        EXPECT_EQ(find.page(), 1);
        find.expectCurrentMarkInSight();

        // One row per key press, with the state expected after it. The rows run in order, and each
        // starts from where the previous one left off.
        struct Step {
            const char* what;
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* places;
            int page;
            const char* status; // null: the page's own status
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Trace from place 1 on page 1: Enter 2, F3 3, Shift+Enter 2, Shift+F3 1, then Shift+Enter
        // wraps to 9 on page 3. Keypad Enter wraps from 9 back to 1, and F3 ends on 2. Only the
        // two wrapping rows set a status text of their own.
        const Step steps[] = {
            {"Enter goes to the next place, on the next page", Qt::Key_Return, none, "2 de 9", 2,
             nullptr},
            {"F3 goes on down the page", Qt::Key_F3, none, "3 de 9", 2, nullptr},
            {"Shift+Enter goes back", Qt::Key_Return, shift, "2 de 9", 2, nullptr},
            {"Shift+F3 goes back to the previous page", Qt::Key_F3, shift, "1 de 9", 1, nullptr},
            {"Shift+Enter before the first wraps to the last", Qt::Key_Return, shift, "9 de 9", 3,
             "Início do relatório: a busca recomeçou da última página"},
            {"Enter after the last wraps to the first", Qt::Key_Enter, Qt::KeypadModifier, "1 de 9",
             1, "Fim do relatório: a busca recomeçou da primeira página"},
            {"F3 past the wrap", Qt::Key_F3, none, "2 de 9", 2, nullptr},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            // Keys go to the find text, which keeps the focus, so Enter searches instead of
            // reaching the dialog.
            QTest::keyClick(find.bar()->findText(), Qt::Key(step.key), step.modifiers);
            EXPECT_EQ(find.places(), QString::fromUtf8(step.places));
            EXPECT_EQ(find.page(), step.page);
            // The page box must follow the page chosen by the search as well as the viewer.
            EXPECT_EQ(m_window->NumEdit1->value(), step.page);
            EXPECT_EQ(m_window->L_Status->text(),
                      step.status ? QString::fromUtf8(step.status)
                                  : QStringLiteral("Página %1 de 3").arg(step.page));
            find.expectCurrentMarkInSight();
            // Enter and Shift+Enter in the bar must not end the modal window.
            EXPECT_TRUE(m_window->isVisible());
        }

        // The buttons of the bar do the same.
        QTest::mouseClick(find.bar()->nextButton(), Qt::LeftButton);
        EXPECT_EQ(find.places(), QStringLiteral("3 de 9"));
        QTest::mouseClick(find.bar()->previousButton(), Qt::LeftButton);
        EXPECT_EQ(find.places(), QStringLiteral("2 de 9"));
    });
}

TEST_F(PreviewFindTest, CaseAndAccentsAreIgnored) {
    testing::PreviewReport report(
        QStringList{QStringLiteral("Expedição Câmara 3"), QStringLiteral("EXPEDICAO"),
                    QStringLiteral("expedição"), QStringLiteral("Ponta de Agulha"),
                    QStringLiteral("Sequêncial 0042"), QStringLiteral("Habilitação UE")});
    // The page title "Mapa de teste" and the footer "Página N de M" contain none of the searched
    // words, so only the six lines count.
    preview(report, [this] {
        const FindSteps find(m_window);
        // The bar is opened here by the B_Localiza button instead of Ctrl+F.
        QTest::mouseClick(m_window->B_Localiza, Qt::LeftButton);
        ASSERT_TRUE(find.bar()->isVisible());
        // For "ç": the first line gives two places (its ç and the C of "Câmara"), and "EXPEDICAO",
        // "expedição", "Sequêncial" and "Habilitação" give one each, so six in all. The last case
        // fails only on its "4".
        const struct {
            const char* typed;
            const char* places;
        } cases[] = {
            {"expedicao", "1 de 3"},
            {"EXPEDIÇÃO", "1 de 3"},
            {"câmara", "1 de 1"},
            {"CAMARA 3", "1 de 1"},
            {"sequencial 0042", "1 de 1"},
            {"habilitacao ue", "1 de 1"},
            {"agulha", "1 de 1"},
            {"ç", "1 de 6"},
            {"expedicao camara 4", "Nenhuma ocorrência"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // Pasted: the test keyboard types no accented letter.
            find.bar()->findText()->clear();
            find.bar()->findText()->insert(QString::fromUtf8(c.typed));
            // The count is read right after insert, without a key press, so the search must follow
            // the text change alone.
            EXPECT_EQ(find.places(), QString::fromUtf8(c.places));
        }
    });
}

// The search runs on the pages made so far, and each page made after it started is searched
// as it arrives: the place found on it is shown while the report is still being made.
TEST_F(PreviewFindTest, APageMadeAfterTheSearchStartedIsSearchedAsItArrives) {
    testing::PreviewReport report(5); // "Linha 33" is on page 3
    int lines = 0;
    QString placesBefore;
    QString placesWhileMaking;
    int pageWhileMaking = 0;
    bool stillMaking = false;
    // Counts detail lines as they print. The handler acts on the window from inside generation, at
    // two moments chosen by that count.
    report.report.detail().beforePrint = [&] {
        ++lines;
        if (lines == 30) { // on page 3, with pages 1 and 2 made
            QTest::mouseClick(m_window->B_Localiza, Qt::LeftButton);
            QTest::keyClicks(m_window->PanelLocalizar->findText(), QStringLiteral("linha 33"));
            placesBefore = m_window->PanelLocalizar->places()->text();
        }
        if (lines == 45) { // on page 4, with page 3 made
            // Spins events for up to 10 s until the viewer holds pages 1 to 3. It then records
            // what the bar and the viewer show while generation is still under way.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return m_window->ppViewer1->pageCount() == 3; }, 10000));
            placesWhileMaking = m_window->PanelLocalizar->places()->text();
            pageWhileMaking = m_window->ppViewer1->absolutePageNumber();
            stillMaking = m_window->ppViewer1->isGenerating();
        }
    };
    // preview waits for every page before this runs, so the search keeps the single place it found
    // while pages were being made.
    preview(report, [this] {
        EXPECT_EQ(m_window->PanelLocalizar->places()->text(), QStringLiteral("1 de 1"));
        EXPECT_EQ(m_window->ppViewer1->absolutePageNumber(), 3);
        FindSteps(m_window).expectCurrentMarkInSight();
    });
    // These values were captured during generation and are checked only after the window has
    // closed.
    EXPECT_EQ(placesBefore, QStringLiteral("Nenhuma ocorrência"));
    EXPECT_TRUE(stillMaking);
    EXPECT_EQ(placesWhileMaking, QStringLiteral("1 de 1"));
    EXPECT_EQ(pageWhileMaking, 3);
}

TEST_F(PreviewFindTest, EscClosesTheBarAndItsMarksThenThePreview) {
    preview(3, [this] {
        const FindSteps find(m_window);
        QTest::keyClick(m_window->ppViewer1, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(find.bar()->findText(), QStringLiteral("linha 1"));
        ASSERT_FALSE(m_window->ppViewer1->marks().empty());

        // Counts finished emissions, so the test can tell closing the bar apart from ending the
        // dialog.
        QSignalSpy closing(m_window, &QDialog::finished);
        QTest::keyClick(find.bar()->findText(), Qt::Key_Escape);
        EXPECT_FALSE(find.bar()->isVisible());
        EXPECT_TRUE(m_window->ppViewer1->marks().empty());
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(closing.size(), 0);
        EXPECT_TRUE(m_window->ppViewer1->hasFocus()) << "back on the pages";
        EXPECT_FALSE(m_window->Executed) << "the page box did not take the focus";

        // Opened again, the bar searches its text again.
        QTest::mouseClick(m_window->B_Localiza, Qt::LeftButton);
        // The reopened bar kept its text and searched it again at once, giving the same 11 places
        // and their marks.
        EXPECT_EQ(find.places(), QStringLiteral("1 de 11"));
        EXPECT_FALSE(m_window->ppViewer1->marks().empty());
        QTest::mouseClick(find.bar()->closeButton(), Qt::LeftButton);
        EXPECT_FALSE(find.bar()->isVisible());

        // With the bar closed, Esc on the viewer ends the dialog, and finished is emitted exactly
        // once.
        QTest::keyClick(m_window->ppViewer1, Qt::Key_Escape);
        EXPECT_EQ(closing.size(), 1);
        EXPECT_FALSE(m_window->isVisible());
    });
}

} // namespace
} // namespace forms

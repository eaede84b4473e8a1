// The run beside the window: the user sees what it is doing once it lasts, may stop it while
// the query runs, while the pages are made and while they print, and the window is ready again
// after. The report's query is held inside the database by a gate, and the page making at its
// first band event, so each stop is made while that work is surely under way.

#include "GatedWindowFixture.h"
#include "HeldBandEvents.h"

#include "controls/DateEdit.h"
#include "erpdb/demo/DemoPlant.h"
#include "forms/ProgressWindow.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"
#include "support/PrintDialogAnswer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString consultando = u"Consultando os dados do relatório..."_s;

forms::ProgressWindow* progressOf(const QWidget* window) {
    return window->findChild<forms::ProgressWindow*>(u"Progresso"_s);
}

bool shownProgress(const QWidget* window) {
    return progressOf(window) && progressOf(window)->isVisible();
}

// The report window on a plant whose report query waits at a gate.
class ReportCancelTest : public GatedWindowTest {
protected:
    forms::ProgressWindow* progress() const { return progressOf(w); }
    bool runEnded() const {
        return QTest::qWaitFor([this] { return !w->BotaoClicado; }, 60000);
    }
    // The statement stopped inside the database, which looks at the gate no more, and no data
    // is left half-read.
    void expectTheQueryStopped() const {
        const int looks = gate->looks();
        QTest::qWait(100);
        EXPECT_EQ(gate->looks(), looks) << "the query still runs in the database";
        EXPECT_FALSE(w->cds_Relatorio.isActive());
    }

    // After a stop the window is as ready as before: the next run previews the report.
    void expectReadyForTheNextClick() {
        EXPECT_FALSE(w->BotaoClicado);
        EXPECT_EQ(progress(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        gate->open();
        const forms::ModalHook hook([](QDialog&) {});
        clickAndWait(*w, w->B_Visualiza);
        EXPECT_EQ(hook.dialogs(), std::vector<QString>{u"CF_Preview7"_s});
        EXPECT_GT(w->cds_Relatorio.recordCount(), 0);
    }
};

// Cancelar stops the query inside the database: the gate never opens, so only the driver's own
// stop ends the statement. Until then the click holds nothing: the window is painted, the
// pointer busy, and the progress says what it waits for once the query has lasted a moment.
TEST_F(ReportCancelTest, CancelarStopsTheReportQueryInTheDatabase) {
    gate->close();
    const forms::ModalHook hook([](QDialog&) {});
    QElapsedTimer clock;
    clock.start();
    w->B_Visualiza->click();
    EXPECT_TRUE(w->BotaoClicado);
    ASSERT_NE(progress(), nullptr);
    EXPECT_FALSE(progress()->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    ASSERT_TRUE(QTest::qWaitFor([this] { return gate->reached(); }, 60000));
    qint64 shownAfterMs = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (shownProgress(w) && shownAfterMs < 0)
                shownAfterMs = clock.elapsed();
            return shownAfterMs >= 0;
        },
        60000));
    EXPECT_GE(shownAfterMs, forms::ProgressWindow::ShowDelayMs);
    EXPECT_EQ(progress()->doing()->text(), consultando);

    progress()->cancelButton()->click();
    ASSERT_TRUE(runEnded());
    expectTheQueryStopped();
    EXPECT_TRUE(hook.dialogs().empty());
    EXPECT_TRUE(messages.requests().empty());
    expectReadyForTheNextClick();
}

// Esc and the progress window's close box are its Cancelar.
TEST_F(ReportCancelTest, EscAndTheCloseBoxOfTheProgressStopTheQuery) {
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> ways{
        {"Esc", [](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"close box",
         [](QDialog& shown) {
             QCloseEvent close;
             QApplication::sendEvent(&shown, &close);
         }},
    };
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        gate->close();
        w->B_Visualiza->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return gate->reached() && shownProgress(w); }, 60000));
        cancel(*progress());
        ASSERT_TRUE(runEnded());
        expectTheQueryStopped();
        EXPECT_TRUE(messages.requests().empty());
    }
    expectReadyForTheNextClick();
}

// The pages for the printer wait at their first band event; Cancelar stops them there: the
// summary at the report's end is never reached, and the printer is never asked for.
TEST_F(ReportCancelTest, CancelarStopsThePageMakingOfAPrint) {
    bool summaryReached = false;
    const std::function<void()> summary = w->Relatorio.ppSummaryBand1->beforePrint;
    w->Relatorio.ppSummaryBand1->beforePrint = [&] {
        summaryReached = true;
        summary();
    };
    HeldBandEvents held(w);
    bool printerAsked = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            printerAsked = true;
            dialog->reject();
        }
        if (held.holding() && shownProgress(w) &&
            progress()->doing()->text().startsWith(u"Gerando as páginas do relatório"_s)) {
            progress()->cancelButton()->click();
            held.release();
        }
    });
    user.start(20);
    w->B_Imprime->click();
    ASSERT_TRUE(runEnded());
    EXPECT_FALSE(summaryReached) << "the pages went on after Cancelar";
    EXPECT_FALSE(printerAsked) << "the pages went on to the printer";
    EXPECT_EQ(messages.requests().size(), 1u) << "only the notice that there is no printer";
    expectReadyForTheNextClick();
}

// Closing the preview stops the pages still being made.
TEST_F(ReportCancelTest, ClosingThePreviewStopsThePageMaking) {
    std::optional<bool> stopped;
    const forms::ModalHook hook([&](QDialog& shown) {
        auto& preview = static_cast<TCF_Preview7&>(shown);
        auto* making = preview.ppViewer1->findChild<reportengine::PreviewGeneration*>();
        ASSERT_NE(making, nullptr);
        QObject::connect(making, &reportengine::PreviewGeneration::finished,
                         [&](bool cancelled) { stopped = cancelled; });
        HeldBandEvents held(making);
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (!held.holding())
                return;
            user.stop();
            preview.B_Sair->click();
            held.release();
        });
        user.start(20);
        EXPECT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 60000));
    });
    w->B_Visualiza->click();
    ASSERT_TRUE(runEnded());
    EXPECT_EQ(stopped, std::optional<bool>(true)) << "the pages were all made after the close";
    EXPECT_EQ(hook.dialogs(), std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_TRUE(messages.requests().empty());
    expectReadyForTheNextClick();
}

// A day of a plant of 1,500 head: pages enough that its print is under way when Cancelar comes.
class DayPlant {
public:
    static const DayPlant& shared() {
        static const DayPlant plant;
        return plant;
    }

    QString connectionText() const {
        return u"SERVER NAME=%1\r\nUSER NAME=R14DEMO\r\nPASSWORD=login-do-dia-1\r\n"
               "DEFAULT COMPANY=1\r\nROLE PASSWORD=funcao-do-dia-2\r\n"_s.arg(path());
    }

private:
    DayPlant() {
        erpdb::installEmbeddedErpDatabase();
        erpdb::DemoOptions options;
        options.path = path();
        options.days = 1;
        options.headPerDay = 1500;
        options.firstDay = QDate(2026, 2, 2);
        options.password = u"login-do-dia-1"_s;
        options.rolePassword = u"funcao-do-dia-2"_s;
        erpdb::generateDemoPlant(options);
    }
    QString path() const { return m_dir.filePath(u"dia.db"_s); }

    QTemporaryDir m_dir;
};

// The pages go to the PDF file beside the window; Cancelar stops them and leaves no file.
TEST(ReportPrintCancel, CancelarStopsThePrintAndLeavesNoFile) {
    const forms::MessageHook messages;
    ReportWindowOn opened(DayPlant::shared().connectionText());
    opened.show();
    TF_RMapeamentoExpedicaoQuartosV8& w = *opened.window;
    w.cbFiltrarDataAbate->setChecked(false);
    w.cbFiltrarDataCarregamento->setChecked(false);
    const QTemporaryDir folder;
    const testsupport::PrintDialogAnswer answer(folder.filePath(u"dia.pdf"_s));
    QString cancelledAt;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const forms::ProgressWindow* shown = progressOf(&w);
        if (!shown || !shown->doing()->text().startsWith(u"Imprimindo o relatório: página"_s))
            return;
        watcher.stop();
        cancelledAt = shown->doing()->text();
        shown->cancelButton()->click();
    });
    watcher.start(1);
    w.B_Imprime->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.BotaoClicado; }, 120000));
    EXPECT_TRUE(answer.answered());
    EXPECT_FALSE(cancelledAt.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // Only the notice that there is no printer: a stop is no failure.
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(progressOf(&w), nullptr);
}

} // namespace

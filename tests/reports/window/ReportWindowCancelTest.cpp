// A month of shipments takes a while: the user sees what the run is doing and may stop it,
// while the query runs and while the pages are made, and the window is ready again after.

#include "ReportWindowFixture.h"

#include "erpdb/demo/DemoPlant.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"
#include "support/PrintDialogAnswer.h"

#include "controls/DateEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A plant whose month of shipments takes seconds to read, built once per test program.
class MonthPlant {
public:
    static const MonthPlant& shared() {
        static const MonthPlant plant;
        return plant;
    }
    static QDate lastDay() { return QDate(2026, 2, 28); }

    QString connectionText() const {
        return u"SERVER NAME=%1\r\nUSER NAME=R14DEMO\r\nPASSWORD=login-mensal-1\r\n"
               "DEFAULT COMPANY=1\r\nROLE PASSWORD=funcao-mensal-2\r\n"_s.arg(path());
    }

private:
    MonthPlant() {
        erpdb::installEmbeddedErpDatabase();
        erpdb::DemoOptions options;
        options.path = path();
        options.days = 28;
        options.headPerDay = 1000;
        options.firstDay = QDate(2026, 2, 1);
        options.password = u"login-mensal-1"_s;
        options.rolePassword = u"funcao-mensal-2"_s;
        erpdb::generateDemoPlant(options);
    }
    QString path() const { return m_dir.filePath(u"mes.db"_s); }

    QTemporaryDir m_dir;
};

class ReportCancelTest : public ::testing::Test {
protected:
    void SetUp() override {
        opened = std::make_unique<ReportWindowOn>(MonthPlant::shared().connectionText());
        opened->show();
        w = opened->window.get();
        // Every quarter of the month.
        w->cbFiltrarDataAbate->setChecked(false);
        w->cbFiltrarDataCarregamento->setChecked(false);
    }

    QDialog* progress() const { return w->findChild<QDialog*>(u"Progresso"_s); }

    // Clicks Cancelar in the progress window once it says `doing`, looking now and then
    // without holding up the run.
    void cancelWhenItSays(const QString& doing) {
        QObject::connect(&watcher, &QTimer::timeout, [this, doing] {
            QDialog* shown = progress();
            if (!shown || !shown->isVisible() ||
                !shown->findChild<QLabel*>(u"L_Status"_s)->text().startsWith(doing))
                return;
            watcher.stop();
            shown->findChild<QPushButton*>(u"B_Cancela"_s)->click();
        });
        watcher.start(20);
    }

    // After a stop the window is as ready as before: a narrow run previews at once.
    void expectReadyForTheNextClick() {
        EXPECT_FALSE(w->BotaoClicado);
        EXPECT_FALSE(w->cds_Relatorio.isActive());
        EXPECT_EQ(progress(), nullptr);
        w->cbFiltrarDataAbate->setChecked(true);
        w->cxDateEditDataAbate->setDate(MonthPlant::lastDay());
        w->cxDateEditDataAbateFinal->setDate(MonthPlant::lastDay());
        const forms::ModalHook hook([](QDialog&) {});
        w->B_Visualiza->click();
        testsupport::settle();
        EXPECT_EQ(hook.dialogs(), std::vector<QString>{u"CF_Preview7"_s});
        EXPECT_GT(w->cds_Relatorio.recordCount(), 0);
    }

    forms::MessageHook messages;
    QTimer watcher;
    std::unique_ptr<ReportWindowOn> opened;
    TF_RMapeamentoExpedicaoQuartosV8* w = nullptr;
};

TEST_F(ReportCancelTest, CancellingTheQueryStopsItAndSaysNothing) {
    cancelWhenItSays(u"Consultando os dados do relatório"_s);
    const forms::ModalHook hook([](QDialog&) {});
    w->B_Visualiza->click();
    testsupport::settle();
    EXPECT_TRUE(hook.dialogs().empty());
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_FALSE(watcher.isActive());
    expectReadyForTheNextClick();
}

TEST_F(ReportCancelTest, CancellingThePagesOfAPrintNeverAsksForThePrinter) {
    cancelWhenItSays(u"Gerando as páginas do relatório"_s);
    bool printerAsked = false;
    QTimer printer;
    QObject::connect(&printer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            printerAsked = true;
            dialog->reject();
        }
    });
    printer.start(50);
    w->B_Imprime->click();
    printer.stop();
    testsupport::settle();
    EXPECT_FALSE(watcher.isActive());
    EXPECT_FALSE(printerAsked);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, semImpressora);
    w->cds_Relatorio.close();
    expectReadyForTheNextClick();
}

// A month goes to the PDF file page by page beside the window; stopping it leaves no file.
TEST_F(ReportCancelTest, CancellingThePrintOfAMonthLeavesNoFile) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"mes.pdf"_s);
    cancelWhenItSays(u"Imprimindo o relatório: página"_s);
    const testsupport::PrintDialogAnswer answer(pdf);
    w->B_Imprime->click();
    testsupport::settle();
    EXPECT_TRUE(answer.answered());
    EXPECT_FALSE(watcher.isActive());
    // Only the notice that there is no printer: a stop is no failure.
    EXPECT_EQ(messages.requests().size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    w->cds_Relatorio.close();
    expectReadyForTheNextClick();
}

// The first page is on screen while the rest are still being made; closing the preview then
// stops them.
TEST_F(ReportCancelTest, ThePreviewShowsTheFirstPageEarlyAndClosingItStopsThePages) {
    bool firstPageWhileGenerating = false;
    const forms::ModalHook hook([&](QDialog& shown) {
        auto& preview = static_cast<TCF_Preview7&>(shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview.ppViewer1->pageCount() > 0; }, 60000));
        firstPageWhileGenerating = preview.ppViewer1->isGenerating();
        preview.B_Sair->click();
    });
    w->B_Visualiza->click();
    testsupport::settle();
    EXPECT_TRUE(firstPageWhileGenerating);
    EXPECT_TRUE(messages.requests().empty());
    w->cds_Relatorio.close();
    expectReadyForTheNextClick();
}

} // namespace

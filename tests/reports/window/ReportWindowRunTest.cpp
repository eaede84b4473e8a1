// The report run through the window's own buttons on the hand-made plant: where it stops,
// what it binds and sets in the page header, and where the report goes.

#include "ReportWindowFixture.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/Memo.h"
#include "forms/U_Preview7.h"
#include "reportengine/viewer/PageViewer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

using namespace Qt::StringLiterals;
using forms::MessageKind;

namespace {

const QString semDados = u"Não foi encontrado dados para a impressão do relatório!"_s;

// What one click on a tool-bar button led to: the dialogs shown modally and, for a
// preview, the pages it showed.
struct RunResult {
    std::vector<QString> dialogs;
    int pages = 0;
    bool printerAsked = false;
};

// Clicks the button as the user does: a preview is read to its last page and closed, the
// printer's dialog is closed unanswered.
RunResult click(forms::SpeedButton* button) {
    RunResult result;
    const forms::ModalHook hook([&](QDialog& shown) {
        if (auto* preview = qobject_cast<TCF_Preview7*>(&shown)) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->ppViewer1->isGenerating(); }));
            result.pages = preview->ppViewer1->pageCount();
        }
    });
    QTimer printer;
    QObject::connect(&printer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            result.printerAsked = true;
            dialog->reject();
        }
    });
    printer.start(20);
    clickAndWait(*static_cast<TF_RMapeamentoExpedicaoQuartosV8*>(button->window()), button);
    activateAgain(button->window());
    result.dialogs = hook.dialogs();
    return result;
}

class ReportRunTest : public ReportWindowTest {
protected:
    void slaughterDays(QDate first, QDate last) {
        w->cxDateEditDataAbate->setDate(first);
        w->cxDateEditDataAbateFinal->setDate(last);
    }
    // The first days of March hold every quarter of the plant.
    void earlyMarchWithoutLoadingRange() {
        slaughterDays(QDate(2026, 3, 1), QDate(2026, 3, 3));
        w->cbFiltrarDataCarregamento->setChecked(false);
    }
};

TEST_F(ReportRunTest, InvertedSlaughterDatesStopTheRunBeforeAnyQuery) {
    slaughterDays(QDate(2026, 3, 3), QDate(2026, 3, 2));
    const RunResult run = click(w->B_Visualiza);
    EXPECT_TRUE(run.dialogs.empty());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, MessageKind::Plain);
    EXPECT_EQ(messages.requests()[0].text,
              u"Data de Abate Final maior do que a Data Abate Inicial !"_s);
    EXPECT_EQ(focused(), "cxDateEditDataAbate");
    EXPECT_FALSE(w->cds_Relatorio.isActive());
    EXPECT_FALSE(w->BotaoClicado);

    // With the slaughter filter off the dates are not looked at.
    w->cbFiltrarDataAbate->setChecked(false);
    w->cbFiltrarDataCarregamento->setChecked(false);
    EXPECT_EQ(click(w->B_Visualiza).dialogs, std::vector<QString>{u"CF_Preview7"_s});
}

TEST_F(ReportRunTest, EqualSlaughterDatesPassAndThePreviewShowsThePages) {
    slaughterDays(QDate(2026, 3, 2), QDate(2026, 3, 2));
    w->cbFiltrarDataCarregamento->setChecked(false);
    const RunResult run = click(w->B_Visualiza);
    EXPECT_EQ(run.dialogs, std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_GE(run.pages, 1);
    EXPECT_FALSE(run.printerAsked);
    EXPECT_TRUE(messages.requests().empty());
    EXPECT_EQ(w->cds_Relatorio.recordCount(), 6);
    EXPECT_FALSE(w->BotaoClicado);
}

TEST_F(ReportRunTest, PrintMakesThePagesAndAsksForThePrinter) {
    earlyMarchWithoutLoadingRange();
    const RunResult run = click(w->B_Imprime);
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_TRUE(run.printerAsked);
    // Without a printer, the user hears before the pages are made that only a file can be
    // written.
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.requests()[0].text, semImpressora);
}

TEST_F(ReportRunTest, NoDataSaysSoAndNeitherPreviewsNorPrints) {
    // As the window opens: today's slaughter, loaded between two readings of the clock.
    for (forms::SpeedButton* button : {w->B_Visualiza, w->B_Imprime}) {
        const forms::MessageHook hook;
        const RunResult run = click(button);
        EXPECT_TRUE(run.dialogs.empty()) << button->objectName().toStdString();
        EXPECT_FALSE(run.printerAsked);
        ASSERT_EQ(hook.requests().size(), 1u);
        EXPECT_EQ(hook.requests()[0].kind, MessageKind::Information);
        EXPECT_EQ(hook.requests()[0].text, semDados);
        EXPECT_TRUE(w->cds_Relatorio.isActive());
        EXPECT_TRUE(w->cds_Relatorio.isEmpty());
    }
}

// The page header shows the ranges applied; an unticked loading range keeps the text of the
// last run that applied one, but its region is hidden.
TEST_F(ReportRunTest, TheHeaderShowsTheDateRangesOfTheRun) {
    slaughterDays(QDate(2026, 3, 1), QDate(2026, 3, 3));
    w->cxDtCarregamentoInicial->setDateTime(QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    w->cxDtCarregamentoFinal->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59)));
    ASSERT_EQ(click(w->B_Visualiza).dialogs.size(), 1u);
    const TppRelatorioMapeamento& r = w->Relatorio;
    EXPECT_EQ(r.ppLabelDataInicial->caption(), u"01/03/2026"_s);
    EXPECT_EQ(r.ppLabelDataFinal->caption(), u"03/03/2026"_s);
    EXPECT_EQ(r.ppLblCarregaIniFimRel->caption(), u"03/03/2026 00:00:00 a 04/03/2026 23:59:59"_s);
    EXPECT_TRUE(r.ppRegionDataAbate->isVisible());
    EXPECT_TRUE(r.ppRegionDataCarregamento->isVisible());
    EXPECT_EQ(w->Q_Relatorio.paramByName(u"DATA_ABATE"_s).value().toDate(), QDate(2026, 3, 1));

    w->cbFiltrarDataAbate->setChecked(false);
    w->cbFiltrarDataCarregamento->setChecked(false);
    ASSERT_EQ(click(w->B_Visualiza).dialogs.size(), 1u);
    EXPECT_EQ(r.ppLabelDataInicial->caption(), QString());
    EXPECT_EQ(r.ppLabelDataFinal->caption(), QString());
    EXPECT_EQ(r.ppLblCarregaIniFimRel->caption(), u"03/03/2026 00:00:00 a 04/03/2026 23:59:59"_s);
    EXPECT_FALSE(r.ppRegionDataAbate->isVisible());
    EXPECT_FALSE(r.ppRegionDataCarregamento->isVisible());
    EXPECT_TRUE(w->Q_Relatorio.paramByName(u"DATA_ABATE"_s).value().isNull());
    EXPECT_EQ(w->cds_Relatorio.recordCount(), 9);
}

TEST_F(ReportRunTest, TheFamilyCodeBecomesItsTraceabilityReference) {
    earlyMarchWithoutLoadingRange();
    typeCode(w->edtFamilia, u"20"_s);
    ASSERT_EQ(click(w->B_Visualiza).dialogs.size(), 1u);
    EXPECT_EQ(w->referencia_rastreabilidade, 2);
    EXPECT_EQ(w->Q_Relatorio.paramByName(u"REFERENCIA_RASTREABILIDADE"_s).value(), QVariant(2));
    EXPECT_EQ(w->cds_Relatorio.recordCount(), 1);

    typeCode(w->edtFamilia, QString());
    ASSERT_EQ(click(w->B_Visualiza).dialogs.size(), 1u);
    EXPECT_EQ(w->referencia_rastreabilidade, 0);
}

// "Miúdos" has no traceability reference: the run says which family, before any query.
TEST_F(ReportRunTest, AFamilyWithoutReferenceIsNamedInsteadOfAConversionError) {
    earlyMarchWithoutLoadingRange();
    typeCode(w->edtFamilia, u"5"_s);
    ASSERT_EQ(w->lblFamilia->text(), u"Miúdos"_s);
    EXPECT_TRUE(click(w->B_Visualiza).dialogs.empty());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, MessageKind::Error);
    EXPECT_TRUE(messages.requests()[0].text.startsWith(u"A família 5 não tem a referência"_s))
        << messages.requests()[0].text.toStdString();
    EXPECT_FALSE(w->cds_Relatorio.isActive());
}

} // namespace

// What the report cannot use is refused before any query, saying what to change, with the
// focus on the field to change; the window is ready for the next click.
TEST_F(ReportRunTest, ASifOrObservationTheReportCannotUseStopsTheRunWithAWarning) {
    const struct {
        const char* name;
        QString sif;
        QString observacao;
        const char* campo;
        QString aviso;
    } cases[] = {
        {"SIF with a letter", u"12A"_s, {}, "EdtSIF", u"O campo \"SIF Origem\" aceita só"_s},
        {"SIF holding SQL", u"0 OR 1=1"_s, {}, "EdtSIF", u"O campo \"SIF Origem\" aceita só"_s},
        {"SIF of ten digits", u"1234567890"_s, {}, "EdtSIF", u"O campo \"SIF Origem\" aceita só"_s},
        {"observation of a megabyte", u"0"_s, QString(1 << 20, u'x'), "edtObservacao",
         u"A observação tem 1.048.576 caracteres, e o relatório imprime até 4.000."_s},
        {"observation of 51 lines", u"0"_s, QString(51, u'\n').replace(u'\n', u"a\n"_s),
         "edtObservacao", u"A observação tem 51 linhas, e o relatório imprime até 50."_s},
    };
    earlyMarchWithoutLoadingRange();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const forms::MessageHook hook;
        w->EdtSIF->setText(c.sif);
        w->edtObservacao->setPlainText(c.observacao);
        const RunResult run = click(w->B_Visualiza);
        EXPECT_TRUE(run.dialogs.empty());
        ASSERT_EQ(hook.requests().size(), 1u);
        EXPECT_EQ(hook.requests()[0].kind, MessageKind::Warning);
        EXPECT_TRUE(hook.requests()[0].text.startsWith(c.aviso))
            << hook.requests()[0].text.toStdString();
        EXPECT_EQ(focused(), c.campo);
        EXPECT_FALSE(w->cds_Relatorio.isActive());
    }
    // Set right, the same window previews: an observation of control characters and of one
    // word longer than the page prints as blanks and a cut word.
    w->EdtSIF->setText(u"0"_s);
    w->edtObservacao->setPlainText(u"\t\u0001fim\n"_s + QString(500, u'W'));
    EXPECT_EQ(click(w->B_Visualiza).dialogs, std::vector<QString>{u"CF_Preview7"_s});
}

// The first and last days the calendar edits take bound as any other day: every quarter of
// the plant lies between them.
TEST_F(ReportRunTest, RangesFromTheFirstToTheLastDayOfTheCalendarFindEveryQuarter) {
    slaughterDays(QDate(1, 1, 1), QDate(9999, 12, 31));
    w->cbFiltrarDataCarregamento->setChecked(false);
    ASSERT_EQ(click(w->B_Visualiza).dialogs, std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_EQ(w->cds_Relatorio.recordCount(), 9);

    w->cbFiltrarDataAbate->setChecked(false);
    w->cbFiltrarDataCarregamento->setChecked(true);
    w->cxDtCarregamentoInicial->setDateTime(QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    w->cxDtCarregamentoFinal->setDateTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    ASSERT_EQ(click(w->B_Visualiza).dialogs, std::vector<QString>{u"CF_Preview7"_s});
    EXPECT_EQ(w->cds_Relatorio.recordCount(), 9);
    EXPECT_TRUE(messages.requests().empty());
}

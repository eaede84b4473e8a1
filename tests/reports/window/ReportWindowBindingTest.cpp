// Every control of the filter panel, set as the user sets it and run through the window's own
// button, reaches the parameter of the report (and legend) query that it feeds; the run may
// then find no quarter at all, which does not matter here.

#include "ReportWindowFixture.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/RadioGroup.h"
#include "reportengine/devices/PopplerTools.h"
#include "support/PrintDialogAnswer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using Window = TF_RMapeamentoExpedicaoQuartosV8;

namespace {

// Runs the report through the preview button under a modal hook whose callback leaves the shown
// dialog alone, so the click returns. The parameters that run bound stay on the window's queries
// for the caller to read.
void previewAndClose(Window& w) {
    const forms::ModalHook hook([](QDialog&) {});
    clickAndWait(w, w.B_Visualiza);
}

// One row per filter control: the setter that changes the control as the user would, the name of
// the parameter it feeds, the value expected there, and whether the legend query must receive the
// same value.
struct Binding {
    const char* control;
    std::function<void(Window&)> set;
    QString param;
    QVariant value;
    bool legendToo;
};

class ReportWindowBindingTest : public ReportWindowTest {
protected:
    // A window as it opens, with both date filters off.
    void reopen() {
        // The window of the previous row is destroyed before a new one opens. Each row therefore
        // starts from the opening values and carries nothing from the row before.
        opened.reset();
        opened = std::make_unique<ReportWindowOn>(handMadePlant().connectionText());
        opened->show();
        w = opened->window.get();
        // Both date filters start off, so only the date rows switch one on, and only in their own
        // setter.
        w->cbFiltrarDataAbate->setChecked(false);
        w->cbFiltrarDataCarregamento->setChecked(false);
    }
};

TEST_F(ReportWindowBindingTest, EveryControlReachesItsParameter) {
    // The loading range keeps seconds so that the bound date-time is compared exactly, not just by
    // day.
    const QDateTime loadingFrom(QDate(2026, 3, 3), QTime(6, 30));
    const QDateTime loadingTo(QDate(2026, 3, 4), QTime(18, 45, 10));
    // The family row types 20 but expects 2: the parameter receives the reference the run holds
    // for that family (see referencia_rastreabilidade below), not the typed code.
    const Binding bindings[] = {
        {"DBLookupComboBoxLinha", [](Window& w) { w.DBLookupComboBoxLinha->setKeyValue(11); },
         u"ID_LINHA_PRODUCAO"_s, 11.0, true},
        {"edtFamilia", [this](Window& w) { typeCode(w.edtFamilia, u"20"_s); },
         u"REFERENCIA_RASTREABILIDADE"_s, 2, true},
        {"edtHabilitacao", [this](Window& w) { typeCode(w.edtHabilitacao, u"2"_s); },
         u"ID_DESTINO_ABATE"_s, 2.0, true},
        {"RdGOrdenacao", [](Window& w) { w.RdGOrdenacao->setItemIndex(1); }, u"ORDEM"_s, 1.0,
         false},
        {"EdtSIF", [](Window& w) { w.EdtSIF->setText(u"1234"_s); }, u"codigo_sif"_s, u"1234"_s,
         true},
        {"ckbExibirCamara", [](Window& w) { w.ckbExibirCamara->setChecked(false); },
         u"listarConformePara"_s, 0, false},
        {"edtPedido", [this](Window& w) { typeCode(w.edtPedido, u"500"_s); },
         u"SEQUENCIAL_PEDIDO"_s, 500.0, true},
        {"ckbQuebrarPorPedido", [](Window& w) { w.ckbQuebrarPorPedido->setChecked(false); },
         u"QUEBRA_PEDIDO"_s, 0, false},
        {"edRomaneio", [this](Window& w) { typeCode(w.edRomaneio, u"70"_s); },
         u"SEQUENCIAL_ROMANEIO"_s, 70.0, true},
        {"cxDateEditDataAbate",
         [](Window& w) {
             // The box is ticked before the date is set, because reopen left it off and an
             // unticked box disables its date edits.
             w.cbFiltrarDataAbate->setChecked(true);
             w.cxDateEditDataAbate->setDate(QDate(2026, 3, 1));
         },
         u"DATA_ABATE_INICIAL"_s, QDateTime(QDate(2026, 3, 1), QTime(0, 0)), true},
        {"cxDateEditDataAbateFinal",
         [](Window& w) {
             // The final-date row also sets the first date, so the range runs in order from the
             // 1st to the 3rd; the expected value is midnight of the 3rd.
             w.cbFiltrarDataAbate->setChecked(true);
             w.cxDateEditDataAbate->setDate(QDate(2026, 3, 1));
             w.cxDateEditDataAbateFinal->setDate(QDate(2026, 3, 3));
         },
         u"DATA_ABATE_FINAL"_s, QDateTime(QDate(2026, 3, 3), QTime(0, 0)), true},
        {"cxDtCarregamentoInicial",
         [&](Window& w) {
             w.cbFiltrarDataCarregamento->setChecked(true);
             w.cxDtCarregamentoInicial->setDateTime(loadingFrom);
         },
         u"DATA_CARREGA_INI"_s, loadingFrom, true},
        {"cxDtCarregamentoFinal",
         [&](Window& w) {
             w.cbFiltrarDataCarregamento->setChecked(true);
             w.cxDtCarregamentoFinal->setDateTime(loadingTo);
         },
         u"DATA_CARREGA_FIM"_s, loadingTo, true},
    };
    // Every row runs on a fresh window. SCOPED_TRACE names the control in any failure the row
    // produces.
    for (const Binding& binding : bindings) {
        SCOPED_TRACE(binding.control);
        reopen();
        binding.set(*w);
        previewAndClose(*w);
        // A parameter missing from a query yields the marker text instead of a null pointer, so
        // the comparison fails and names the problem rather than crashing.
        const auto bound = [&](const dbaccess::Query& query) {
            const dbaccess::Param* param = query.params().find(binding.param);
            return param ? param->value() : QVariant(u"(não ligado)"_s);
        };
        EXPECT_EQ(bound(w->Q_Relatorio), binding.value);
        if (binding.legendToo) {
            EXPECT_EQ(bound(w->Q_Legenda), binding.value);
        }
    }
}

class ReportWindowRunEdgesTest : public ReportWindowTest {
protected:
    // Filtering every quarter gives the runs below rows to find.
    void SetUp() override {
        ReportWindowTest::SetUp();
        filterEveryQuarter(*w);
    }
};

// A family code the run does not find (its row gone since the field was left) keeps the
// reference of the run before.
TEST_F(ReportWindowRunEdgesTest, AFamilyNotFoundAtRunTimeKeepsTheReferenceOfTheRunBefore) {
    // The first run looks up family 20 and keeps 2 as its reference.
    typeCode(w->edtFamilia, u"20"_s);
    previewAndClose(*w);
    ASSERT_EQ(w->referencia_rastreabilidade, 2);
    // The value is set directly instead of typed, so no leave check runs on 77; only the run
    // itself looks it up and fails to find it.
    w->edtFamilia->setValue(77);
    previewAndClose(*w);
    EXPECT_EQ(w->referencia_rastreabilidade, 2);
    EXPECT_EQ(w->Q_Relatorio.paramByName(u"REFERENCIA_RASTREABILIDADE"_s).value(), QVariant(2));
    // Passes if no box was shown at all, or if the last box shown was not an error.
    EXPECT_TRUE(messages.requests().empty() ||
                messages.requests().back().kind != forms::MessageKind::Error);
}

// The print dialog's "current page" prints the page the window starts from, the first one.
TEST_F(ReportWindowRunEdgesTest, PrintingTheCurrentPageWritesThatPageAlone) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"pagina.pdf"_s);
    // The answer writes to the PDF in the temporary folder and picks the current-page range.
    const testsupport::PrintDialogAnswer answer(pdf, {},
                                                testsupport::PrintDialogAnswer::CurrentPage);
    clickAndWait(*w, w->B_Imprime);
    ASSERT_TRUE(answer.answered());
    // The file must hold exactly one page, and that page must carry the report title.
    ASSERT_EQ(reportengine::testing::pdfInfo(pdf, u"Pages"_s), u"1"_s);
    EXPECT_TRUE(reportengine::testing::pdfPageText(pdf, 1).contains(u"Mapeamento"_s));
}

} // namespace

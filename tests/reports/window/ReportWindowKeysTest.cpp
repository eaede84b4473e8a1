// The keyboard in the report window: Enter walks the filters in their order, the observation
// included, and Ctrl+Enter starts a new line of the observation.

#include "ReportWindowFixture.h"

#include "controls/DBLookupComboBox.h"
#include "controls/Memo.h"
#include "controls/RadioGroup.h"

using namespace Qt::StringLiterals;

namespace {

// The control with the focus, a choice of the sort order counting as the group.
std::string focusStop() {
    // Reports a radio button inside the sort-order group by the group's name, so the walk counts
    // one stop for the group whichever of its choices holds the focus.
    const QWidget* control = QApplication::focusWidget();
    if (control && control->parentWidget() &&
        control->parentWidget()->objectName() == u"RdGOrdenacao"_s)
        control = control->parentWidget();
    return control ? control->objectName().toStdString() : "none";
}

TEST_F(ReportWindowTest, EnterWalksTheFiltersInTheirOrderAndWrapsAround) {
    // The list starts and ends with the line lookup: 21 stops take 20 presses of Enter, and the
    // last press, from ckbQuebrarPorPedido, must wrap back to the first filter.
    const std::vector<std::string> order = {"DBLookupComboBoxLinha",
                                            "edtFamilia",
                                            "cxDateEditDataAbate",
                                            "cxDateEditDataAbateFinal",
                                            "cbFiltrarDataAbate",
                                            "cxDtCarregamentoInicial",
                                            "cxDtCarregamentoFinal",
                                            "cbFiltrarDataCarregamento",
                                            "edtHabilitacao",
                                            "edRomaneio",
                                            "edtPedido",
                                            "EdtSIF",
                                            "RdGOrdenacao",
                                            "CkB_ExibirLegenda",
                                            "ckbExibirCamara",
                                            "ckbComformePara",
                                            "ckbHorarioExpedicao",
                                            "ckbPesoExpedicao",
                                            "edtObservacao",
                                            "ckbQuebrarPorPedido",
                                            "DBLookupComboBoxLinha"};
    focus(w->DBLookupComboBoxLinha);
    std::vector<std::string> walked = {focusStop()};
    // The first stop is recorded before any key, so the loop starts at 1 and presses Enter once
    // for each later entry of `order`.
    for (size_t step = 1; step < order.size(); ++step) {
        pressEnter();
        walked.push_back(focusStop());
    }
    EXPECT_EQ(walked, order);
    // Walking past every field while they are still empty must raise no message.
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ReportWindowTest, CtrlEnterStartsANewLineOfTheObservationAndEnterLeavesIt) {
    focus(w->edtObservacao);
    QTest::keyClicks(w->edtObservacao, "Carga lacrada");
    // The plain Return key and the keypad Enter below both take Ctrl, and each must add a line
    // break to the memo.
    QTest::keyClick(w->edtObservacao, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(w->edtObservacao, "Motorista: Jo");
    QTest::keyClick(w->edtObservacao, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(focused(), "edtObservacao");
    // The expected text has exactly the two breaks typed with Ctrl, so this plain Enter adds none
    // and only moves the focus on, to the stop after edtObservacao in the walk above.
    pressEnter();
    EXPECT_EQ(w->edtObservacao->toPlainText(), u"Carga lacrada\nMotorista: Jo\n"_s);
    EXPECT_EQ(focused(), "ckbQuebrarPorPedido");
}

} // namespace

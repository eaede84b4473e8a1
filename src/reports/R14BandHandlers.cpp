// The report's band handlers and column layouts, as the window runs them: each reads the
// filter panel as it stands and hands it to the report's own logic.

#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "R14ColunasDetalhe.h"
#include "R14ColunasLegenda.h"
#include "R14EventosRelatorio.h"
#include "controls/DBLookupComboBox.h"
#include "controls/Memo.h"
#include "controls/NumEdit.h"
#include "data/SharedRoutines.h"

#include <QCheckBox>
#include <QLabel>

// Each lambda captures this, so every before-print event calls back into this window's handlers,
// which read the filter panel as it is when the report fires them.
void TF_RMapeamentoExpedicaoQuartosV8::connectBandHandlers() {
    Relatorio.DefinirLegenda(&cdsLegenda);
    Relatorio.ppRelatorio.beforePrint = [this] { ppRelatorioBeforePrint(this); };
    Relatorio.ppHeaderBand1->beforePrint = [this] { ppHeaderBand1BeforePrint(this); };
    Relatorio.ppSummaryBand1->beforePrint = [this] { ppSummaryBand1BeforePrint(this); };
}

// The four optional-column boxes are read at the moment of the call and passed together as one set
// to the report's logic, which places the detail columns from them.
void TF_RMapeamentoExpedicaoQuartosV8::AjustarColunasDetalhe() {
    TColunasOpcionais colunas;
    colunas.ExibirCamara = ckbExibirCamara->isChecked();
    colunas.PesoExpedicao = ckbPesoExpedicao->isChecked();
    colunas.HorarioExpedicao = ckbHorarioExpedicao->isChecked();
    colunas.ComformePara = ckbComformePara->isChecked();
    R14Relatorio::AjustarColunasDetalhe(Relatorio, colunas);
}

// The legend columns depend on ckbPesoExpedicao alone.
void TF_RMapeamentoExpedicaoQuartosV8::AjustarColunasLegenda() {
    R14Relatorio::AjustarColunasLegenda(Relatorio, ckbPesoExpedicao->isChecked());
}

// The note text, ckbQuebrarPorPedido and the logo are read when the report's own before-print
// fires, not when the window was filled in.
void TF_RMapeamentoExpedicaoQuartosV8::ppRelatorioBeforePrint(QObject* /*Sender*/) {
    R14Relatorio::ppRelatorioBeforePrint(Relatorio, edtObservacao->toPlainText(),
                                         ckbQuebrarPorPedido->isChecked(), LogotipoEmpresa);
}

// The header filters are gathered again each time the header band is about to print.
void TF_RMapeamentoExpedicaoQuartosV8::ppHeaderBand1BeforePrint(QObject* /*Sender*/) {
    R14Relatorio::ppHeaderBand1BeforePrint(Relatorio, FiltrosCabecalho());
}

// Each numeric filter goes out twice, as its value converted to double and as the text its field
// shows when not focused, with the label beside it.
TFiltrosCabecalho TF_RMapeamentoExpedicaoQuartosV8::FiltrosCabecalho() const {
    TFiltrosCabecalho filtros;
    filtros.ImprimiDataEmissao = ImprimiDataEmissao;
    filtros.lblHabilitacao = lblHabilitacao->text();
    filtros.edRomaneio = double(edRomaneio->value());
    filtros.edRomaneioTexto = edRomaneio->unfocusedText();
    filtros.lblRomaneio_ini = lblRomaneio_ini->text();
    filtros.edtPedido = double(edtPedido->value());
    filtros.edtPedidoTexto = edtPedido->unfocusedText();
    filtros.lblDescricaoPedido = lblDescricaoPedido->text();
    filtros.edtFamilia = double(edtFamilia->value());
    filtros.edtFamiliaTexto = edtFamilia->unfocusedText();
    filtros.lblFamilia = lblFamilia->text();
    return filtros;
}

// The legend is read anew in every print job, for the line chosen; the other filters stay as
// the run bound them.
void TF_RMapeamentoExpedicaoQuartosV8::ppSummaryBand1BeforePrint(QObject* /*Sender*/) {
    // The legend is handed over as a callback, so the line's key is read from the combo only when
    // the callback runs.
    R14Relatorio::ppSummaryBand1BeforePrint(Relatorio, CkB_ExibirLegenda->isChecked(), [this] {
        return AbrirLegenda(DBLookupComboBoxLinha->keyValue().toDouble());
    });
}

// The dataset is closed before the parameter is set and opened after, so its rows come from an
// open made with the line given; false means that line has no rows.
bool TF_RMapeamentoExpedicaoQuartosV8::AbrirLegenda(double linhaProducao) {
    cdsLegenda.close();
    Q_Legenda.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(linhaProducao);
    cdsLegenda.open();
    return !cdsLegenda.isEmpty();
}

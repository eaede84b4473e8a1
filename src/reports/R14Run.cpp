// The report run behind both tool-bar buttons: the filters become the bound report and
// legend queries, the layouts follow the display boxes, the report data is read, and the
// report goes to the preview or to the printer.

#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "R14Observacao.h"
#include "R14Queries.h"
#include "R14RunBinding.h"
#include "R14Sif.h"
#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/Memo.h"
#include "controls/NumEdit.h"
#include "controls/RadioGroup.h"
#include "data/SharedRoutines.h"
#include "data/ShortDateFormat.h"
#include "data/U_Global_Library.h"
#include "dbaccess/Cancellation.h"
#include "forms/BackgroundWork.h"
#include "forms/Messages.h"
#include "forms/ReportPrintJob.h"
#include "forms/SilentAbort.h"
#include "forms/Task.h"
#include "reportengine/layout/Paginator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

void TF_RMapeamentoExpedicaoQuartosV8::B_VisualizaClick(QObject* Sender) {
    TCF_Print_Form7::B_VisualizaClick(Sender);
    keepClickUntilDone(executarRelatorio(Sender));
}

// The click lasts while the data is read, the preview is open or the print goes out; the window
// waits without holding the program.
forms::Task TF_RMapeamentoExpedicaoQuartosV8::executarRelatorio(QObject* Sender) {
    co_await PrepararRelatorio();
    if (Sender == B_Visualiza)
        co_await Preview(Sender, Relatorio.ppRelatorio, cds_Relatorio);
    if (Sender == B_Imprime)
        co_await imprimir(Sender);
}

forms::Task TF_RMapeamentoExpedicaoQuartosV8::PrepararRelatorio() {
    lerReferenciaRastreabilidade();
    conferirDatasDeAbate();
    conferirSifEObservacao();
    restaurarConsultas();
    AjustarColunasDetalhe();
    if (CkB_ExibirLegenda->isChecked())
        AjustarColunasLegenda();
    vincularFiltros();
    co_await abrirDadosDoRelatorio();
    if (cds_Relatorio.isEmpty()) {
        forms::showInformation(
            this, QStringLiteral("Não foi encontrado dados para a impressão do relatório!"));
        forms::abortSilently();
    }
    lerDataEmissao();
}

reportengine::Document
TF_RMapeamentoExpedicaoQuartosV8::GerarPaginas(const reportengine::PaginateOptions& options) {
    return reportengine::paginate(Relatorio.ppRelatorio, cds_Relatorio, options);
}

// A family whose traceability reference is missing cannot be told apart in the report's
// groups: the user is told which family, instead of a bare conversion error.
void TF_RMapeamentoExpedicaoQuartosV8::lerReferenciaRastreabilidade() {
    const double familia = double(edtFamilia->value());
    if (familia == 0) {
        referencia_rastreabilidade = 0;
        return;
    }
    const QVariant referencia = BuscaValor(QStringLiteral("zelta_pcp.familia"),
                                           QStringLiteral("referencia_rastreabilidade"),
                                           QStringLiteral("codigo_familia"), QString(), familia);
    if (referencia.isNull())
        return;
    bool inteiro = false;
    const int valor = referencia.toString().toInt(&inteiro);
    if (!inteiro) {
        forms::showError(
            this, QStringLiteral("A família %1 não tem a referência de rastreabilidade "
                                 "(traseiro, dianteiro ou ponta de agulha) no cadastro; "
                                 "informe-a no cadastro de famílias ou escolha outra família.")
                      .arg(edtFamilia->unfocusedText()));
        forms::abortSilently();
    }
    referencia_rastreabilidade = valor;
}

void TF_RMapeamentoExpedicaoQuartosV8::conferirDatasDeAbate() {
    if (!cbFiltrarDataAbate->isChecked() ||
        cxDateEditDataAbate->date() <= cxDateEditDataAbateFinal->date())
        return;
    forms::showPlain(this,
                     QStringLiteral("Data de Abate Final maior do que a Data Abate Inicial !"));
    cxDateEditDataAbate->setFocus();
    forms::abortSilently();
}

// What the panel takes as typed but the report cannot use stops the run before any query,
// with what to change: a SIF that is no number, an observation longer than the report prints.
void TF_RMapeamentoExpedicaoQuartosV8::conferirSifEObservacao() {
    for (const auto& [recusa, campo] :
         {std::pair{R14Sif::Recusa(EdtSIF->text()), static_cast<QWidget*>(EdtSIF)},
          std::pair{R14Observacao::Recusa(edtObservacao->toPlainText()),
                    static_cast<QWidget*>(edtObservacao)}}) {
        if (recusa.isEmpty())
            continue;
        forms::showWarning(this, recusa);
        campo->setFocus();
        forms::abortSilently();
    }
}

// Each run starts from the texts as designed, every marker a comment again.
void TF_RMapeamentoExpedicaoQuartosV8::restaurarConsultas() {
    for (auto [query, texto] :
         {std::pair{&Q_Relatorio, &SQL_QRelatorio}, std::pair{&Q_Legenda, &SQL_QLegenda}}) {
        query->close();
        query->clearSql();
        query->params().clear();
        query->setText(*texto);
    }
    cds_Relatorio.close();
    cdsLegenda.close();
}

void TF_RMapeamentoExpedicaoQuartosV8::vincularFiltros() {
    TFiltroMapeamento filtro;
    filtro.IdLinhaProducao = DBLookupComboBoxLinha->keyValue().toDouble();
    filtro.ReferenciaRastreabilidade = referencia_rastreabilidade;
    filtro.IdDestinoAbate = double(edtHabilitacao->value());
    filtro.Ordenacao = RdGOrdenacao->itemIndex();
    filtro.CodigoSif = EdtSIF->text();
    filtro.ExibirCamara = ckbExibirCamara->isChecked();
    filtro.SequencialPedido = double(edtPedido->value());
    filtro.QuebrarPorPedido = ckbQuebrarPorPedido->isChecked();
    filtro.PesoFinalExpedicao =
        ValorConfig(QStringLiteral("GERAR_ESTOQUE_ABATE")).toString() == QStringLiteral("P") ? 1
                                                                                             : 0;
    if (cbFiltrarDataAbate->isChecked())
        filtro.DataAbate = {cxDateEditDataAbate->date(), cxDateEditDataAbateFinal->date()};
    if (cbFiltrarDataCarregamento->isChecked())
        filtro.DataCarregamento = {cxDtCarregamentoInicial->dateTime(),
                                   cxDtCarregamentoFinal->dateTime()};
    filtro.SequencialRomaneio = double(edRomaneio->value());
    PrepararQRelatorio(Q_Relatorio, filtro);
    PrepararQLegenda(Q_Legenda, filtro);

    // The page header shows the ranges applied; an unticked loading range keeps its last text.
    const QString formato = data::shortDateFormat();
    Relatorio.ppLabelDataInicial->setCaption(
        filtro.DataAbate ? filtro.DataAbate->first.toString(formato) : QString());
    Relatorio.ppLabelDataFinal->setCaption(
        filtro.DataAbate ? filtro.DataAbate->second.toString(formato) : QString());
    if (filtro.DataCarregamento)
        Relatorio.ppLblCarregaIniFimRel->setCaption(cxDtCarregamentoInicial->text() +
                                                    QStringLiteral(" a ") +
                                                    cxDtCarregamentoFinal->text());
    Relatorio.ppRegionDataAbate->setVisible(filtro.DataAbate.has_value());
    Relatorio.ppRegionDataCarregamento->setVisible(filtro.DataCarregamento.has_value());
}

// A month of shipments takes a while: the query runs beside the window, which says so and
// lets the user stop it; the stop reaches this window's query alone. A stopped or failed query
// leaves no data open.
forms::Task TF_RMapeamentoExpedicaoQuartosV8::abrirDadosDoRelatorio() {
    for (dbaccess::DataSet* dados : std::initializer_list<dbaccess::DataSet*>{
             &Q_Relatorio, &Q_Legenda, &cds_Relatorio, &cdsLegenda})
        dados->close();
    const auto parada = std::make_shared<dbaccess::Cancellation>();
    Q_Relatorio.setCancellation(parada);
    forms::BackgroundWork consulta(
        this, QStringLiteral("Consultando os dados do relatório..."),
        [this](const forms::ProgressText&) { cds_Relatorio.open(); },
        [parada] { parada->cancel(); });
    try {
        co_await consulta;
    } catch (...) {
        cds_Relatorio.close();
        throw;
    }
}

void TF_RMapeamentoExpedicaoQuartosV8::lerDataEmissao() {
    dbaccess::Query parametros(data::moduleConnection());
    parametros.setSql(R14Queries::DataEmissaoRelatorio());
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(cds_LinhaProducao.fieldByName(QStringLiteral("codigo_empresa")).asFloat());
    parametros.open();
    ImprimiDataEmissao =
        !parametros.isEmpty() &&
        parametros.fieldByName(QStringLiteral("DATA_EMISSAO_RELATORIO")).asFloat() == 1;
}

// The print job makes the pages again beside the window; the band handlers run here, where
// the panel and the connection live.
forms::Task TF_RMapeamentoExpedicaoQuartosV8::imprimir(QObject* /*Sender*/) {
    const forms::PageMaker paginas = [this](const reportengine::PaginateOptions& options) {
        return GerarPaginas(options);
    };
    co_await forms::printReport(this, paginas, 1);
}

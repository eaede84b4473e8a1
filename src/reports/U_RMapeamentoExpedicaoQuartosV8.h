#pragma once

#include "R14EventosRelatorio.h"
#include "R14Relatorio.h"
#include "dbaccess/ClientDataSet.h"
#include "dbaccess/Query.h"
#include "forms/C_Print_Form7.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class TDateEdit;
class TDBLookupComboBox;
class TMemo;
class TNumEdit;
class TRadioGroup;

namespace forms {
class Task;
}
namespace reportengine {
struct Document;
struct PaginateOptions;
} // namespace reportengine

// "R14 - Mapeamento Expedição Quartos": the filters of the quarters shipment map, each code
// checked against the database when its field is left (or picked in a lookup), and the
// report's preview and print on the tool bar.
class TF_RMapeamentoExpedicaoQuartosV8 : public TCF_Print_Form7 {
    Q_OBJECT
public:
    // The queries run on the module's session (Global_Library's main connection).
    explicit TF_RMapeamentoExpedicaoQuartosV8(QWidget* owner = nullptr);
    ~TF_RMapeamentoExpedicaoQuartosV8() override;

    // Filter panel, in the focus order.
    QLabel* lblLinhaProducao;
    TDBLookupComboBox* DBLookupComboBoxLinha;
    QLabel* lblCaptionFamilia;
    TNumEdit* edtFamilia;
    forms::SpeedButton* btnFamília;
    QLabel* lblFamilia;
    QLabel* lblDataAbate;
    TDateEdit* cxDateEditDataAbate;
    TDateEdit* cxDateEditDataAbateFinal;
    QCheckBox* cbFiltrarDataAbate;
    QLabel* lblCarregamento;
    TDateEdit* cxDtCarregamentoInicial;
    TDateEdit* cxDtCarregamentoFinal;
    QCheckBox* cbFiltrarDataCarregamento;
    QLabel* lblCaptionHabilitacao;
    TNumEdit* edtHabilitacao;
    forms::SpeedButton* btnHabiitacao;
    QLabel* lblHabilitacao;
    QLabel* lblCaptionRomaneio;
    TNumEdit* edRomaneio;
    forms::SpeedButton* SpeedButton1;
    QLabel* lblRomaneio_ini;
    QLabel* lblCaptionPedido;
    TNumEdit* edtPedido;
    forms::SpeedButton* spbBuscaPedidos;
    QLabel* lblDescricaoPedido;
    QLabel* lblSifOrigem;
    QLineEdit* EdtSIF;
    QLabel* lblSifFiltrado;
    QLabel* lblObservacao;
    TMemo* edtObservacao;
    QLabel* lblOrdenar;
    TRadioGroup* RdGOrdenacao;
    QCheckBox* CkB_ExibirLegenda;
    QCheckBox* ckbExibirCamara;
    QCheckBox* ckbComformePara;
    QCheckBox* ckbHorarioExpedicao;
    QCheckBox* ckbPesoExpedicao;
    QCheckBox* ckbQuebrarPorPedido;

    // Data: each client dataset holds the whole result of its query.
    dbaccess::Query Q_Relatorio;
    dbaccess::Query Q_Legenda;
    dbaccess::Query Q_LinhaProducao;
    dbaccess::Query Q_Familia;
    dbaccess::ClientDataSet cds_Relatorio;
    dbaccess::ClientDataSet cdsLegenda;
    dbaccess::ClientDataSet cds_LinhaProducao;
    dbaccess::ClientDataSet cds_Familia;

    // The report and legend texts with their markers, as designed; each run starts from them.
    QString SQL_QRelatorio;
    QString SQL_QLegenda;
    // Of the family chosen: 1 traseiro, 2 ponta de agulha, 3 dianteiro; 0 for every family.
    int referencia_rastreabilidade = 0;
    // Whether the company's parameters ask for the emission date in the page footer.
    bool ImprimiDataEmissao = false;

    // The report, ppRelatorio, with the elements that the run and the handlers change.
    TppRelatorioMapeamento Relatorio;

    // Shows the window: modal only when the server's clock agrees with this computer's
    // within three hours (a warning otherwise), modeless at once.
    void Exibir(bool Modal);

    void FormShow(QObject* Sender);
    void cbFiltrarDataAbateClick(QObject* Sender);
    void cbFiltrarDataCarregamentoClick(QObject* Sender);
    void ckbQuebrarPorPedidoClick(QObject* Sender);
    void edtFamiliaExit(QObject* Sender);
    void edtFamiliaKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void edtHabilitacaoExit(QObject* Sender);
    void edtHabilitacaoKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void edRomaneioExit(QObject* Sender);
    void edRomaneioKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void edtPedidoExit(QObject* Sender);
    void edtPedidoKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void NumEditSIFExit(QObject* Sender);
    void btnFamíliaClick(QObject* Sender);
    void btnHabiitacaoClick(QObject* Sender);
    void spbBuscaPedidosClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    // The report run, for both tool-bar buttons; Sender tells preview from print.
    void B_VisualizaClick(QObject* Sender) override;
    // The run up to its output: the filters checked and bound, the layouts set, the report
    // data open and the emission-date setting read. Ends in a silent abort after telling the
    // user why it stops (inverted dates, no data, a cancel); what the user must change is
    // told in a warning (a SIF that is no number, an observation too long).
    forms::Task PrepararRelatorio();
    // The pages of the prepared report, the band handlers run on this window's thread.
    reportengine::Document GerarPaginas(const reportengine::PaginateOptions& options);

    // The workbook of the prepared report, as the preview exports it and r14-report writes it:
    // the panel read here, on the window's thread; the legend (when wanted) read and the file
    // written by the answer, beside the window.
    forms::ExportWriting PrepararPlanilha();

    void ppRelatorioBeforePrint(QObject* Sender);
    void ppHeaderBand1BeforePrint(QObject* Sender);
    void ppSummaryBand1BeforePrint(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    // The preview's "Exporta" offers the workbook besides the PDF.
    forms::PreviewExports previewExports() override;

private:
    void createPanel();
    void createCodeRows();
    void createDateRows();
    void createOptionRows();
    void setFocusOrder();
    void connectHandlers();
    void HabilitaDataAbate(bool Habilitar);
    void HabilitaDataCarregamento(bool Habilitar);
    void AjustarColunasDetalhe();
    void AjustarColunasLegenda();
    // What the page header prints of the panel, read as it stands.
    TFiltrosCabecalho FiltrosCabecalho() const;
    // The legend's rows for the production line, read anew; whether there is any.
    bool AbrirLegenda(double linhaProducao);
    // The title and filter lines of the workbook's sheet "Filtros".
    QStringList TituloPlanilha() const;
    std::vector<std::pair<QString, QString>> FiltrosPlanilha() const;
    void connectBandHandlers();
    void lerReferenciaRastreabilidade();
    void conferirDatasDeAbate();
    void conferirSifEObservacao();
    void restaurarConsultas();
    void vincularFiltros();
    forms::Task executarRelatorio(QObject* Sender);
    forms::Task abrirDadosDoRelatorio();
    void lerDataEmissao();
    forms::Task imprimir(QObject* Sender);
    // The filter lookup on `sql`; the code picked goes into `field`, whose check then runs.
    using ExitCheck = void (TF_RMapeamentoExpedicaoQuartosV8::*)(QObject*);
    void pickCode(TNumEdit& field, const QString& sql, ExitCheck exitCheck);
};

// The report window made by the last report entry; cleared when that window is freed.
extern QPointer<TF_RMapeamentoExpedicaoQuartosV8> F_RMapeamentoExpedicaoQuartosV8;

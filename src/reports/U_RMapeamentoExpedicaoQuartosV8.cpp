/*
 * This filter window owns four queries on the module connection, each read through its own
 * dataset. The constructor sets each query's SQL, builds the panel and wires the handlers. Each
 * application-driven show resets the defaults and then copies the two report query texts into
 * SQL_QRelatorio and SQL_QLegenda, which restaurarConsultas puts back before every run. Exibir
 * opens the window modelessly or, when modal, only once the server and local clocks agree. The
 * filter check boxes enable their edits.
 */
#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "R14ClockCheck.h"
#include "R14Queries.h"
#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/NumEdit.h"
#include "data/SharedRoutines.h"
#include "data/U_Global_Library.h"
#include "forms/HandlerGuard.h"
#include "forms/Messages.h"
#include "forms/SpeedButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

// A QPointer becomes null by itself when the window is destroyed.
QPointer<TF_RMapeamentoExpedicaoQuartosV8> F_RMapeamentoExpedicaoQuartosV8;

// Each dataset is constructed over its query, so the queries must be declared in the class before
// the datasets for them to exist first.
TF_RMapeamentoExpedicaoQuartosV8::TF_RMapeamentoExpedicaoQuartosV8(QWidget* owner)
    : TCF_Print_Form7(owner), Q_Relatorio(data::moduleConnection()),
      Q_Legenda(data::moduleConnection()), Q_LinhaProducao(data::moduleConnection()),
      Q_Familia(data::moduleConnection()), cds_Relatorio(Q_Relatorio), cdsLegenda(Q_Legenda),
      cds_LinhaProducao(Q_LinhaProducao), cds_Familia(Q_Familia) {
    setObjectName(QStringLiteral("F_RMapeamentoExpedicaoQuartosV8"));
    setWindowTitle(QStringLiteral("R14 - Mapeamento Expedição Quartos"));
    Q_Relatorio.setSql(R14Queries::Q_Relatorio());
    Q_Legenda.setSql(R14Queries::Q_Legenda());
    Q_LinhaProducao.setSql(R14Queries::Q_LinhaProducao());
    Q_Familia.setSql(R14Queries::Q_Familia());
    // The panel's controls are used from here on, so createPanel comes before the list source and
    // the handler wiring.
    createPanel();
    DBLookupComboBoxLinha->setListSource(&cds_LinhaProducao, QStringLiteral("ID_LINHA_PRODUCAO"),
                                         QStringLiteral("DESCRICAO"));
    connectHandlers();
    connectBandHandlers();
}

TF_RMapeamentoExpedicaoQuartosV8::~TF_RMapeamentoExpedicaoQuartosV8() {
    // A run still under way reads this window's queries and report: it is stopped, and its
    // work waited for, while they are all still here.
    abandonClick();
    // The field that has the focus loses it as the window's widgets go, after this part of
    // the window has gone: its exit check must not run then.
    for (QObject* filho : findChildren<QObject*>())
        disconnect(filho, nullptr, this, nullptr);
}

void TF_RMapeamentoExpedicaoQuartosV8::connectHandlers() {
    using Self = TF_RMapeamentoExpedicaoQuartosV8;
    // Each handler runs inside forms::guarded and receives the edit itself as Sender.
    const auto onExit = [this](TNumEdit* edit, void (Self::*handler)(QObject*)) {
        connect(edit, &TNumEdit::exited, this,
                forms::guarded(this, [this, edit, handler] { (this->*handler)(edit); }));
    };
    const auto onKeyDown = [this](TNumEdit* edit,
                                  void (Self::*handler)(QObject*, int, Qt::KeyboardModifiers)) {
        connect(edit, &TNumEdit::keyDown, this,
                forms::guarded(this, [this, edit, handler](QKeyEvent* key) {
                    (this->*handler)(edit, key->key(), key->modifiers());
                }));
    };
    onExit(edtFamilia, &Self::edtFamiliaExit);
    onExit(edtHabilitacao, &Self::edtHabilitacaoExit);
    onExit(edRomaneio, &Self::edRomaneioExit);
    onExit(edtPedido, &Self::edtPedidoExit);
    onKeyDown(edtFamilia, &Self::edtFamiliaKeyDown);
    onKeyDown(edtHabilitacao, &Self::edtHabilitacaoKeyDown);
    onKeyDown(edRomaneio, &Self::edRomaneioKeyDown);
    onKeyDown(edtPedido, &Self::edtPedidoKeyDown);
    // The SIF field is a QLineEdit, so its exit comes through editingFinished rather than a
    // TNumEdit signal.
    connect(EdtSIF, &QLineEdit::editingFinished, this,
            forms::guarded(this, [this] { NumEditSIFExit(EdtSIF); }));

    const auto onToggle = [this](QCheckBox* box, void (Self::*handler)(QObject*)) {
        // toggled fires on programmatic changes as well as on clicks, so setting a box in code
        // also enables or disables its edits.
        connect(box, &QCheckBox::toggled, this,
                forms::guarded(this, [this, box, handler] { (this->*handler)(box); }));
    };
    onToggle(cbFiltrarDataAbate, &Self::cbFiltrarDataAbateClick);
    onToggle(cbFiltrarDataCarregamento, &Self::cbFiltrarDataCarregamentoClick);
    onToggle(ckbQuebrarPorPedido, &Self::ckbQuebrarPorPedidoClick);

    btnFamília->setOnClick([this](QObject* Sender) { btnFamíliaClick(Sender); });
    btnHabiitacao->setOnClick([this](QObject* Sender) { btnHabiitacaoClick(Sender); });
    spbBuscaPedidos->setOnClick([this](QObject* Sender) { spbBuscaPedidosClick(Sender); });
    SpeedButton1->setOnClick([this](QObject* Sender) { SpeedButton1Click(Sender); });
    // Both buttons run the report; the run tells preview from print by the button pressed.
    B_Imprime->setOnClick([this](QObject* Sender) { B_VisualizaClick(Sender); });
}

void TF_RMapeamentoExpedicaoQuartosV8::showEvent(QShowEvent* event) {
    TCF_Print_Form7::showEvent(event);
    // Spontaneous show events come from the window system; only shows the application asks for run
    // FormShow, which resets the filters each time.
    if (!event->spontaneous())
        forms::runGuarded(this, [this] { FormShow(this); });
}

void TF_RMapeamentoExpedicaoQuartosV8::FormShow(QObject* /*Sender*/) {
    const QDate hoje = QDate::currentDate();
    // Both slaughter dates start at today, so the initial range covers one day and passes
    // conferirDatasDeAbate.
    cxDateEditDataAbate->setDate(hoje);
    cxDateEditDataAbateFinal->setDate(hoje);
    HabilitaDataAbate(cbFiltrarDataAbate->isChecked());

    // Two readings of the server's clock, one per edit.
    cxDtCarregamentoInicial->setDateTime(DataHoraServidor());
    cxDtCarregamentoFinal->setDateTime(DataHoraServidor());
    HabilitaDataCarregamento(cbFiltrarDataCarregamento->isChecked());

    // The lines of the session's company come first; the first line is the one proposed.
    cds_LinhaProducao.open();
    // The combo is refreshed after the open so it lists the rows. An empty list sets a null key,
    // so no line is selected.
    DBLookupComboBoxLinha->refresh();
    cds_LinhaProducao.first();
    DBLookupComboBoxLinha->setKeyValue(
        cds_LinhaProducao.isEmpty()
            ? QVariant()
            : cds_LinhaProducao.fieldByName(QStringLiteral("Id_Linha_Producao")).value());

    // The first family is the "<Todas>" row, code 0; the name label keeps its "<Todas>".
    cds_Familia.open();
    cds_Familia.first();
    if (!cds_Familia.isEmpty())
        edtFamilia->setValue(cds_Familia.fieldByName(QStringLiteral("Código")).asFloat());

    // The exit handlers run once for the initial values, as if the user had just left each field.
    edRomaneioExit(edRomaneio);
    edtPedidoExit(edtPedido);

    // The copies are taken from the texts set in the constructor; any run before this point would
    // restore empty texts.
    SQL_QRelatorio = Q_Relatorio.text();
    SQL_QLegenda = Q_Legenda.text();
}

void TF_RMapeamentoExpedicaoQuartosV8::Exibir(bool Modal) {
    // Both clocks are read together, before the branch, though only the modal path compares them.
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = QDateTime::currentDateTime();
    if (!Modal) {
        show();
        return;
    }
    // When the clocks disagree, the user is warned and the modal window is not opened.
    if (!R14RelogiosConferem(servidor, local)) {
        forms::showWarning(this,
                           QStringLiteral("Data/hora do servidor é muito diferente do computador "
                                          "local."));
        return;
    }
    forms::execModal(*this);
}

void TF_RMapeamentoExpedicaoQuartosV8::HabilitaDataAbate(bool Habilitar) {
    for (TDateEdit* edit : {cxDateEditDataAbate, cxDateEditDataAbateFinal}) {
        edit->setEnabled(Habilitar);
        // Disabled edits take the palette's button colour, and enabled ones take white.
        edit->setBackground(Habilitar ? QColor(Qt::white) : palette().color(QPalette::Button));
    }
}

void TF_RMapeamentoExpedicaoQuartosV8::HabilitaDataCarregamento(bool Habilitar) {
    for (TDateEdit* edit : {cxDtCarregamentoInicial, cxDtCarregamentoFinal}) {
        edit->setEnabled(Habilitar);
        edit->setBackground(Habilitar ? QColor(Qt::white) : palette().color(QPalette::Button));
    }
}

void TF_RMapeamentoExpedicaoQuartosV8::cbFiltrarDataAbateClick(QObject* /*Sender*/) {
    HabilitaDataAbate(cbFiltrarDataAbate->isChecked());
}

void TF_RMapeamentoExpedicaoQuartosV8::cbFiltrarDataCarregamentoClick(QObject* /*Sender*/) {
    HabilitaDataCarregamento(cbFiltrarDataCarregamento->isChecked());
}

// Orders are filtered only while the report breaks by order.
void TF_RMapeamentoExpedicaoQuartosV8::ckbQuebrarPorPedidoClick(QObject* /*Sender*/) {
    const bool quebrar = ckbQuebrarPorPedido->isChecked();
    // Unticking sets the order back to 0, which means every order, and clears its description, so
    // a number typed earlier no longer filters.
    if (!quebrar) {
        edtPedido->setValue(0);
        lblDescricaoPedido->clear();
    }
    edtPedido->setEnabled(quebrar);
    spbBuscaPedidos->setEnabled(quebrar);
}

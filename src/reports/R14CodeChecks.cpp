// Each code is checked against the database as its field is left, and the name of what it
// stands for is shown beside it; F3 in a code field opens its lookup.

#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "controls/NumEdit.h"
#include "data/SharedRoutines.h"
#include "forms/Messages.h"
#include "forms/SilentAbort.h"
#include "forms/SpeedButton.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString todas = QStringLiteral("<Todas>");
const QString todos = QStringLiteral("<Todos>");

bool isLookupKey(int Key, Qt::KeyboardModifiers Shift) {
    return Key == Qt::Key_F3 && (Shift & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QVariant codigo(const TNumEdit& edit) {
    return double(edit.value());
}

} // namespace

void TF_RMapeamentoExpedicaoQuartosV8::edtFamiliaExit(QObject* /*Sender*/) {
    if (edtFamilia->value() == 0) {
        lblFamilia->setText(todas);
        return;
    }
    const QVariant descricao =
        BuscaValor(QStringLiteral("ZELTA_PCP.FAMILIA"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_FAMILIA"), QString(), codigo(*edtFamilia));
    if (!descricao.isNull()) {
        lblFamilia->setText(descricao.toString());
        return;
    }
    forms::showWarning(this, QStringLiteral("Família de Rendimento não encontrada no Sistema!"));
    edtFamilia->setValue(0);
    lblFamilia->setText(todas);
    // The action that left the field (a lookup, a report run) goes no further.
    forms::abortSilently();
}

void TF_RMapeamentoExpedicaoQuartosV8::edtHabilitacaoExit(QObject* /*Sender*/) {
    if (edtHabilitacao->value() == 0) {
        lblHabilitacao->setText(todas);
        return;
    }
    const QVariant descricao =
        BuscaValor(QStringLiteral("ZELTA_PEC.DESTINO_ABATE"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_DESTINO_ABATE"), QString(), codigo(*edtHabilitacao));
    if (!descricao.isNull()) {
        lblHabilitacao->setText(descricao.toString());
        return;
    }
    forms::showError(this, QStringLiteral("Habilitação não encontrada!"));
    lblHabilitacao->setText(todas);
    edtHabilitacao->setValue(0);
}

void TF_RMapeamentoExpedicaoQuartosV8::edtPedidoExit(QObject* /*Sender*/) {
    if (edtPedido->value() == 0) {
        lblDescricaoPedido->setText(todos);
        return;
    }
    const QVariant pedido =
        BuscaValor(QStringLiteral("ZELTA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                   QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), codigo(*edtPedido));
    if (!pedido.isNull()) {
        lblDescricaoPedido->setText(pedido.toString());
        return;
    }
    forms::showError(this, QStringLiteral("Pedido não encontrado!"));
    lblDescricaoPedido->setText(todos);
    edtPedido->setValue(0);
}

// A packing list that is not found shows no date and no message.
void TF_RMapeamentoExpedicaoQuartosV8::edRomaneioExit(QObject* /*Sender*/) {
    if (edRomaneio->value() == 0) {
        edRomaneio->setValue(0);
        lblRomaneio_ini->setText(QStringLiteral("<Nenhum>"));
        return;
    }
    const QVariant data =
        BuscaValor(QStringLiteral("ZELTA_VEN.Romaneio"), QStringLiteral("Data"),
                   QStringLiteral("Sequencial_romaneio"), QString(), edRomaneio->text());
    lblRomaneio_ini->setText(data.toString());
}

// "0" is every SIF; any other text is a SIF of its own, not looked up.
void TF_RMapeamentoExpedicaoQuartosV8::NumEditSIFExit(QObject* /*Sender*/) {
    if (EdtSIF->text() == QStringLiteral("0"))
        lblSifFiltrado->setText(todos);
    else
        lblSifFiltrado->clear();
}

void TF_RMapeamentoExpedicaoQuartosV8::edtFamiliaKeyDown(QObject* /*Sender*/, int Key,
                                                         Qt::KeyboardModifiers Shift) {
    if (isLookupKey(Key, Shift))
        btnFamília->click();
}

void TF_RMapeamentoExpedicaoQuartosV8::edtHabilitacaoKeyDown(QObject* Sender, int Key,
                                                             Qt::KeyboardModifiers Shift) {
    if (isLookupKey(Key, Shift))
        btnHabiitacaoClick(Sender);
}

void TF_RMapeamentoExpedicaoQuartosV8::edRomaneioKeyDown(QObject* /*Sender*/, int Key,
                                                         Qt::KeyboardModifiers Shift) {
    if (isLookupKey(Key, Shift))
        SpeedButton1->click();
}

void TF_RMapeamentoExpedicaoQuartosV8::edtPedidoKeyDown(QObject* /*Sender*/, int Key,
                                                        Qt::KeyboardModifiers Shift) {
    if (isLookupKey(Key, Shift))
        spbBuscaPedidos->click();
}

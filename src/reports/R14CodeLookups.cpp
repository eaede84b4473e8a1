// The lookup buttons beside the codes. Each first moves the focus into its own field, so the
// field left behind runs its check (and may stop the lookup) before the list opens.

#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "R14LookupQueries.h"
#include "controls/NumEdit.h"
#include "forms/FocusChange.h"
#include "forms/Messages.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"

#include <QLocale>

void TF_RMapeamentoExpedicaoQuartosV8::pickCode(TNumEdit& field, const QString& sql,
                                                ExitCheck exitCheck) {
    forms::moveFocus(field);
    F_PesquisaGlobal7Report->parametrosPesquisa.Sql = sql;
    const std::optional<QStringList> codigos = F_PesquisaGlobal7Report->Open();
    if (!codigos)
        return;
    bool numero = false;
    const double codigo =
        codigos->isEmpty() ? 0 : QLocale().toDouble(codigos->first().trimmed(), &numero);
    if (!numero) {
        // OK on an empty list picks nothing; the filter stays as it was.
        forms::showInformation(this, QStringLiteral("Nenhum registro foi escolhido na pesquisa; "
                                                    "o filtro não foi alterado."));
        return;
    }
    field.setValue(codigo);
    (this->*exitCheck)(&field);
}

void TF_RMapeamentoExpedicaoQuartosV8::btnFamíliaClick(QObject* /*Sender*/) {
    pickCode(*edtFamilia, Q_Familia.text(), &TF_RMapeamentoExpedicaoQuartosV8::edtFamiliaExit);
}

void TF_RMapeamentoExpedicaoQuartosV8::btnHabiitacaoClick(QObject* /*Sender*/) {
    pickCode(*edtHabilitacao, R14LookupQueries::Habilitacao().join(u'\n'),
             &TF_RMapeamentoExpedicaoQuartosV8::edtHabilitacaoExit);
}

void TF_RMapeamentoExpedicaoQuartosV8::spbBuscaPedidosClick(QObject* /*Sender*/) {
    pickCode(*edtPedido, R14LookupQueries::Pedido(double(edRomaneio->value())).join(u'\n'),
             &TF_RMapeamentoExpedicaoQuartosV8::edtPedidoExit);
}

void TF_RMapeamentoExpedicaoQuartosV8::SpeedButton1Click(QObject* /*Sender*/) {
    forms::moveFocus(*edRomaneio);
    const QVariant romaneio = F_PesquisaGlobal7->Open(R14LookupQueries::Romaneio().join(u'\n'), 1,
                                                      2, 3, pgWordSearch, QString());
    if (romaneio.isNull())
        return;
    edRomaneio->setText(romaneio.toString());
    edRomaneioExit(edRomaneio);
}

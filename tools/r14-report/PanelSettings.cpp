/*
 * Fills the R14 report window's filter panel from a ReportRequest, and leaves the report itself to
 * the window's own code. fillPanel sets the fields in a fixed order: line, family, dates,
 * qualification, packing list, order break, order, SIF, then the display choices. typeCode
 * compares how many messages the MessageHook holds before and after a field's exit check, and it
 * turns any new message into a UsageError. Every request field left empty leaves its control as
 * the window opened it.
 */
#include "PanelSettings.h"

#include "ReportArguments.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "controls/Memo.h"
#include "controls/NumEdit.h"
#include "controls/RadioGroup.h"
#include "forms/Messages.h"
#include "forms/SilentAbort.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using Window = TF_RMapeamentoExpedicaoQuartosV8;

// Types a code into its field and runs the field's check as leaving it would; whatever the
// check had to say is a refusal.
void typeCode(Window& window, TNumEdit* field, void (Window::*check)(QObject*), double code,
              const forms::MessageHook& messages) {
    // Counting from here means only messages raised by this field's check are treated as refusals,
    // not earlier ones.
    const size_t before = messages.requests().size();
    field->setValue(code);
    // A SilentAbort from the check is swallowed: the message count alone decides whether the code
    // was refused.
    try {
        (window.*check)(field);
    } catch (const forms::SilentAbort&) {
    }
    if (messages.requests().size() > before)
        throw UsageError(messages.requests().back().text);
}

void setRanges(Window& window, const ReportRequest& request) {
    if (request.slaughter) {
        // The outer optional empty leaves the box untouched. An inner empty unticks the filter. A
        // pair ticks it and sets both ends.
        window.cbFiltrarDataAbate->setChecked(request.slaughter->has_value());
        if (*request.slaughter) {
            window.cxDateEditDataAbate->setDate((*request.slaughter)->first);
            window.cxDateEditDataAbateFinal->setDate((*request.slaughter)->second);
        }
    }
    if (request.loading) {
        window.cbFiltrarDataCarregamento->setChecked(request.loading->has_value());
        if (*request.loading) {
            window.cxDtCarregamentoInicial->setDateTime((*request.loading)->first);
            window.cxDtCarregamentoFinal->setDateTime((*request.loading)->second);
        }
    }
}

void setDisplay(Window& window, const ReportRequest& request) {
    const HiddenParts& hidden = request.hidden;
    // The boxes show parts, so each one is ticked unless the request hides that part.
    window.ckbExibirCamara->setChecked(!hidden.chamber);
    window.ckbComformePara->setChecked(!hidden.conformsTo);
    window.ckbHorarioExpedicao->setChecked(!hidden.shippingTime);
    window.ckbPesoExpedicao->setChecked(!hidden.weight);
    window.CkB_ExibirLegenda->setChecked(!hidden.legend);
    // 0 selects slaughter order and 1 selects shipping time, as sortOrder maps them.
    if (request.sort)
        window.RdGOrdenacao->setItemIndex(*request.sort);
    if (request.observation)
        window.edtObservacao->setPlainText(*request.observation);
}

} // namespace

void fillPanel(Window& window, const ReportRequest& request, const forms::MessageHook& messages) {
    if (request.line) {
        window.DBLookupComboBoxLinha->setKeyValue(*request.line);
        // setKeyValue with a line the combo box does not list leaves its key value null, which is
        // how an unknown line is detected.
        if (window.DBLookupComboBoxLinha->keyValue().isNull())
            throw UsageError(QStringLiteral("A linha de produção %1 não está entre as linhas "
                                            "que esta sessão pode ver.")
                                 .arg(*request.line));
    }
    if (request.family)
        typeCode(window, window.edtFamilia, &Window::edtFamiliaExit, *request.family, messages);
    setRanges(window, request);
    if (request.qualification)
        typeCode(window, window.edtHabilitacao, &Window::edtHabilitacaoExit, *request.qualification,
                 messages);
    if (request.packingList) {
        typeCode(window, window.edRomaneio, &Window::edRomaneioExit, *request.packingList,
                 messages);
        // The window finds no date for a packing list it does not know, and says nothing.
        if (*request.packingList != 0 && window.lblRomaneio_ini->text().isEmpty())
            throw UsageError(
                QStringLiteral("Romaneio %1 não encontrado!").arg(*request.packingList));
    }
    // Without the order break no order is filtered.
    window.ckbQuebrarPorPedido->setChecked(request.orderBreak);
    if (request.order)
        typeCode(window, window.edtPedido, &Window::edtPedidoExit, *request.order, messages);
    if (request.sif) {
        window.EdtSIF->setText(*request.sif);
        // The SIF is text, so it is set with setText and its exit handler is called on the field
        // directly.
        window.NumEditSIFExit(window.EdtSIF);
    }
    setDisplay(window, request);
}

// The report's workbook, from the preview's "Exporta" and from r14-report: the sheets follow
// the run just made (its rows, its columns shown, its legend, its filters).

#include "U_RMapeamentoExpedicaoQuartosV8.h"

#include "R14Planilha.h"
#include "controls/DBLookupComboBox.h"
#include "dbaccess/Table.h"

#include <QCheckBox>
#include <QLabel>

forms::PreviewExports TF_RMapeamentoExpedicaoQuartosV8::previewExports() {
    forms::PreviewExport planilha;
    planilha.caption = QStringLiteral("Planilha Excel (.xlsx)");
    planilha.filter = QStringLiteral("Planilha Excel (*.xlsx)");
    planilha.suffix = QStringLiteral("xlsx");
    planilha.prepare = [this] { return PrepararPlanilha(); };
    return {planilha};
}

forms::ExportWriting TF_RMapeamentoExpedicaoQuartosV8::PrepararPlanilha() {
    TColunasOpcionais colunas;
    colunas.ExibirCamara = ckbExibirCamara->isChecked();
    colunas.PesoExpedicao = ckbPesoExpedicao->isChecked();
    colunas.HorarioExpedicao = ckbHorarioExpedicao->isChecked();
    colunas.ComformePara = ckbComformePara->isChecked();
    TPlanilhaMapeamento planilha;
    planilha.Relatorio = &cds_Relatorio.table();
    planilha.Colunas = R14Planilha::ColunasMapeamento(colunas, ckbQuebrarPorPedido->isChecked());
    planilha.ColunasLegenda = R14Planilha::ColunasLegenda(colunas.PesoExpedicao);
    planilha.Titulo = TituloPlanilha();
    planilha.Filtros = FiltrosPlanilha();
    const bool legenda = CkB_ExibirLegenda->isChecked();
    const double linha = DBLookupComboBoxLinha->keyValue().toDouble();
    return [this, planilha, legenda, linha](const QString& arquivo,
                                            const std::function<void(const QString&)>& say,
                                            const std::atomic<bool>& stop) mutable {
        // As in the printed report, the legend is there when wanted and it has rows.
        if (legenda && AbrirLegenda(linha))
            planilha.Legenda = &cdsLegenda.table();
        R14Planilha::Gravar(arquivo, planilha, [&](int linhas, int total) {
            say(QStringLiteral("Exportando a planilha: %1 de %2 linhas").arg(linhas).arg(total));
            return !stop;
        });
    };
}

namespace {

// What the page header prints of the report record: every row has the same.
QString PrimeiraLinha(const dbaccess::Table& linhas, const QString& campo) {
    return linhas.rowCount() == 0 ? QString()
                                  : linhas.value(0, linhas.columnIndex(campo)).toString();
}

} // namespace

QStringList TF_RMapeamentoExpedicaoQuartosV8::TituloPlanilha() const {
    return {QStringLiteral("Mapeamento Expedição Quartos"),
            PrimeiraLinha(cds_Relatorio.table(), QStringLiteral("SIF"))};
}

// In the page header's order; the date ranges only when their filters are on.
std::vector<std::pair<QString, QString>> TF_RMapeamentoExpedicaoQuartosV8::FiltrosPlanilha() const {
    const TFiltrosCabecalho filtros = FiltrosCabecalho();
    std::vector<std::pair<QString, QString>> linhas{
        {QStringLiteral("Linha Produção:"),
         PrimeiraLinha(cds_Relatorio.table(), QStringLiteral("LINHA_PRODUCAO"))},
        {QStringLiteral("Família:"), R14Relatorio::TextoFamilia(filtros)},
        {QStringLiteral("Habilitação:"), filtros.lblHabilitacao},
        {QStringLiteral("Romaneio:"), R14Relatorio::TextoRomaneio(filtros)},
        {QStringLiteral("Pedido:"), R14Relatorio::TextoPedido(filtros)},
    };
    if (Relatorio.ppRegionDataAbate->isVisible())
        linhas.emplace_back(QStringLiteral("Data do Abate:"),
                            Relatorio.ppLabelDataInicial->caption() + QStringLiteral(" a ") +
                                Relatorio.ppLabelDataFinal->caption());
    if (Relatorio.ppRegionDataCarregamento->isVisible())
        linhas.emplace_back(QStringLiteral("Carregamento:"),
                            Relatorio.ppLblCarregaIniFimRel->caption());
    return linhas;
}

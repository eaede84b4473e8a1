#pragma once

#include <QImage>
#include <QString>
#include <functional>

class TppRelatorioMapeamento;

// What the page header prints of the filter panel, read from its controls as each page
// header prints.
struct TFiltrosCabecalho {
    bool ImprimiDataEmissao = false; // the company's footer shows the emission date
    QString lblHabilitacao;          // text of the qualification label
    double edRomaneio = 0;           // value of the packing-list edit
    QString edRomaneioTexto;         // and its text as the edit shows it
    QString lblRomaneio_ini;         // text of the packing-list label
    double edtPedido = 0;
    QString edtPedidoTexto;
    QString lblDescricaoPedido;
    double edtFamilia = 0;
    QString edtFamiliaTexto;
    QString lblFamilia;
};

// The logic of the report window's three band handlers, each taking what it reads from the
// window, so the window's handlers only gather their inputs.
namespace R14Relatorio {

// At the start of every print job: the company logo the first time only (whatever the
// loader throws is swallowed, and a failed first attempt is not repeated), the observation
// region shown when `observacao` holds more than blanks, the memo given the text as typed,
// and the order line, the "Total NF" footer and the headings' place following
// "Quebrar por Pedido".
void ppRelatorioBeforePrint(TppRelatorioMapeamento& relatorio, const QString& observacao,
                            bool quebrarPorPedido, const std::function<QImage()>& logotipo);

// Before every page header: the emission date-time in the footer and the header's
// qualification, packing-list, order and family lines.
void ppHeaderBand1BeforePrint(TppRelatorioMapeamento& relatorio, const TFiltrosCabecalho& filtros);

// What the page header prints on its family, packing-list and order lines: the code typed, or
// the label's text when no code is (its "<Todas>", "<Nenhum>", ...).
QString TextoFamilia(const TFiltrosCabecalho& filtros);
QString TextoRomaneio(const TFiltrosCabecalho& filtros);
QString TextoPedido(const TFiltrosCabecalho& filtros);

// Before the summary: with "Exibir Quadro Legenda" unticked the legend is hidden and its data
// never read; ticked, `abrirLegenda` opens the legend data anew (its failures end the print
// job) and answers whether it holds a row, and the legend prints exactly then.
void ppSummaryBand1BeforePrint(TppRelatorioMapeamento& relatorio, bool exibirLegenda,
                               const std::function<bool()>& abrirLegenda);

} // namespace R14Relatorio

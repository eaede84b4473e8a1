/*
 * Runs the report's band handlers on the report object, with each input passed in by the caller.
 * The print-start handler sets the logo, the observation and the order break. The page-header
 * handler fills the header lines through TextoFamilia, TextoRomaneio and TextoPedido. The summary
 * handler decides whether the legend prints.
 */
#include "R14EventosRelatorio.h"

#include "R14Observacao.h"
#include "R14Relatorio.h"

namespace {

// 6.789 mm: the headings' design place, under the order line.
constexpr double TopoTitulosSobPedido = 0.26730001;

// A code of 0 means no filter, so the label's text is used; e.g. family code 12 gives "12 - "
// followed by the label's text.
QString CodigoOuNome(double codigo, const QString& textoCodigo, const QString& nome) {
    return codigo == 0 ? nome : textoCodigo;
}

} // namespace

namespace R14Relatorio {

void ppRelatorioBeforePrint(TppRelatorioMapeamento& r, const QString& observacao,
                            bool quebrarPorPedido, const std::function<QImage()>& logotipo) {
    // The tag is set before loading, so a loader that throws is not called again on later runs.
    if (r.ppImage1->isVisible() && r.ppImage1->tag() == 0) {
        r.ppImage1->setTag(1);
        try {
            r.ppImage1->setPicture(logotipo());
        } catch (...) {
            // The report prints without the logo.
        }
    }

    r.ppRegionObservacao->setVisible(!R14Observacao::EmBranco(observacao));
    r.ppMemoObservacao->setLines(R14Observacao::Linhas(observacao));

    // The order footer and the order line region both follow the same flag.
    r.ppGroupFooterBand3->setVisible(quebrarPorPedido);
    r.ppRegion1->setVisible(quebrarPorPedido);
    // Without the order line the headings stand at the top of the invoice header.
    r.ppRegion2->setTopInches(quebrarPorPedido ? TopoTitulosSobPedido : 0);
}

void ppHeaderBand1BeforePrint(TppRelatorioMapeamento& r, const TFiltrosCabecalho& f) {
    r.ppSystemVariable1->setVisible(f.ImprimiDataEmissao);
    r.ppLabel3->setVisible(f.ImprimiDataEmissao);
    r.ppLbProcedencia->setCaption(f.lblHabilitacao);
    r.ppLbRomaneio->setCaption(TextoRomaneio(f));
    r.ppLbPedidoRel->setCaption(TextoPedido(f));
    r.ppLbFamilia->setCaption(TextoFamilia(f));
}

QString TextoFamilia(const TFiltrosCabecalho& f) {
    return CodigoOuNome(f.edtFamilia, f.edtFamiliaTexto + QStringLiteral(" - ") + f.lblFamilia,
                        f.lblFamilia);
}

QString TextoRomaneio(const TFiltrosCabecalho& f) {
    return CodigoOuNome(f.edRomaneio, f.edRomaneioTexto, f.lblRomaneio_ini);
}

QString TextoPedido(const TFiltrosCabecalho& f) {
    return CodigoOuNome(f.edtPedido, f.edtPedidoTexto, f.lblDescricaoPedido);
}

void ppSummaryBand1BeforePrint(TppRelatorioMapeamento& r, bool exibirLegenda,
                               const std::function<bool()>& abrirLegenda) {
    if (!exibirLegenda) {
        r.ppSubReportLegenda->setVisible(false);
        return;
    }
    // The legend's visibility is whatever abrirLegenda answers; any exception it throws propagates
    // out of this handler.
    r.ppSubReportLegenda->setVisible(abrirLegenda());
}

} // namespace R14Relatorio

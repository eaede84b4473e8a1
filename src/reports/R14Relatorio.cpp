#include "R14Relatorio.h"

using namespace reportengine;

TppRelatorioMapeamento::TppRelatorioMapeamento() {
    ppRelatorio.setPageSize(210000, 297000);
    ppRelatorio.setMargins(6350, 6350, 6350, 6350);
    ppRelatorio.setDocumentName(QStringLiteral("Report"));
    ppHeaderBand1 = &ppRelatorio.pageHeader();
    ppDetailBand1 = &ppRelatorio.detail();
    ppSummaryBand1 = &ppRelatorio.summary();
    ppFooterBand1 = &ppRelatorio.pageFooter();
    CriarGrupos();
    CriarCabecalhoPagina();
    CriarCabecalhosGrupo();
    CriarCabecalhoNota();
    CriarDetalhe();
    CriarRodapesGrupo();
    CriarResumo();
    CriarTituloLegenda();
    CriarLinhasLegenda();
    CriarRodapePagina();
}

void TppRelatorioMapeamento::DefinirLegenda(dbaccess::DataSet* cdsLegenda) {
    ppSubReportLegenda->setDataSet(cdsLegenda);
}

// A break of an outer group breaks every inner one; a group continuing on a new page
// prints its header again there, and a footer never starts a page without its header.
void TppRelatorioMapeamento::CriarGrupos() {
    ppGroup5 = &ppRelatorio.addGroup(QStringLiteral("ppGroup5"), QStringLiteral("GRUPO"));
    ppGroup2 = &ppRelatorio.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("DATA_SAIDA"));
    ppGroup1 =
        &ppRelatorio.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQUENCIAL_PEDIDO"));
    ppGroup3 = &ppRelatorio.addGroup(QStringLiteral("ppGroup3"), QStringLiteral("NOTA_SAIDA"));
    ppGroup4 = &ppRelatorio.addGroup(QStringLiteral("ppGroup4"), QStringLiteral("CODIGO_PRODUTO"));

    // A quarter group that fits in the rest of the page is never split.
    ppGroup5->setKeepTogether(true);
    // Every shipping date after the report's first starts a page.
    ppGroup2->setNewPage(true);

    ppGroupHeaderBand5 = &ppGroup5->header();
    ppGroupHeaderBand2 = &ppGroup2->header();
    ppGroupHeaderBand1 = &ppGroup1->header();
    ppGroupHeaderBand3 = &ppGroup3->header();
    ppGroupHeaderBand4 = &ppGroup4->header();
    ppGroupFooterBand5 = &ppGroup5->footer();
    ppGroupFooterBand2 = &ppGroup2->footer();
    ppGroupFooterBand1 = &ppGroup1->footer();
    ppGroupFooterBand3 = &ppGroup3->footer();
    ppGroupFooterBand4 = &ppGroup4->footer();
}

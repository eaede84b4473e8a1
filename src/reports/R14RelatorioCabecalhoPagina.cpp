/*
 * Builds the page header band: the logo, the report title and code, a frame from 17198 almost to
 * the band's bottom, and the filter lines of the run. Captions are right-aligned to end near 34.4
 * mm, and their values start at about 36 mm. Filter values are empty labels kept as class members
 * for the run to fill. The slaughter-date and loading-date lines each sit in their own region, so
 * each line goes as a whole. Elements not kept as members are reached only by their design names.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

// The title, the logo and the filters of the run, in a frame as wide as the page.
void TppRelatorioMapeamento::CriarCabecalhoPagina() {
    Band& band = *ppHeaderBand1;
    band.setHeight(50006);
    band.setDynamic(true);
    const Micrometres largura = band.width();

    // The frame starts below the logo, which ends at 16538 (134 + 16404), and ends at 49445 of the
    // band's 50006.
    ppShapeFiltro = Retangulo(band, QStringLiteral("ppShapeFiltro"), {0, 17198, largura, 32247});
    // Grey backing for the R14 code, spanning 186532 to 197115 across and enclosing the label's
    // 188119 to 195231.
    Faixa(band, QStringLiteral("ppShape31"), 0xeeeeee, {186532, 34131, 10583, 6350});
    ppImage1 = band.add<ImageElement>(QStringLiteral("ppImage1"));
    ppImage1->setGeometry(0, 134, 48948, 16404);
    Rotulo(band, QStringLiteral("ppLabel1"), QStringLiteral("Mapeamento Expedição Quartos"),
           Arial(14, "b"), HAlign::Right, {109538, 11642, 85196, 5821});
    // Captions end where values begin: 9525 + 24871 = 34396, just left of the values at 35983.
    Rotulo(band, QStringLiteral("ppLabel5"), QStringLiteral("Linha Produção:"), Arial(8, "b"),
           HAlign::Right, {9525, 19579, 24871, 3439});
    Campo(band, QStringLiteral("ppDBText6"), QStringLiteral("LINHA_PRODUCAO"), Arial(8),
          HAlign::Left, {35983, 19579, 106363, 3440});
    // Grows to the left of its right edge at 184.415.
    Campo(band, QStringLiteral("ppDBText21"), QStringLiteral("SIF"), Arial(8, "i"), HAlign::Right,
          {104415, 36248, 80000, 3704})
        ->setAutoSize(true);
    Rotulo(band, QStringLiteral("ppLabel25"), QStringLiteral("R14"), Arial(11, "b"), HAlign::Right,
           {188119, 34925, 7112, 4657});
    Rotulo(band, QStringLiteral("ppLabel6"), QStringLiteral("Família:"), Arial(8, "b"),
           HAlign::Right, {22822, 24077, 11642, 3439});
    // Empty until the run sets it; auto-size lets the label fit whatever text the run puts in.
    ppLbFamilia = Rotulo(band, QStringLiteral("ppLbFamilia"), {}, Arial(8), HAlign::Left,
                         {35983, 24077, 106363, 3440});
    ppLbFamilia->setAutoSize(true);
    Rotulo(band, QStringLiteral("ppLabel51"), QStringLiteral("Habilitação:"), Arial(8, "b"),
           HAlign::Right, {18309, 28575, 16087, 3387});
    // The value beside the Habilitação caption, also filled by the run.
    ppLbProcedencia = Rotulo(band, QStringLiteral("ppLbProcedencia"), {}, Arial(8), HAlign::Left,
                             {35983, 28575, 106363, 3440});
    Rotulo(band, QStringLiteral("ppLabel52"), QStringLiteral("Romaneio:"), Arial(8, "b"),
           HAlign::Right, {18687, 32808, 15875, 3175});
    ppLbRomaneio = Rotulo(band, QStringLiteral("ppLbRomaneio"), {}, Arial(8), HAlign::Left,
                          {35983, 32808, 106363, 3440});

    // Shown by the run exactly when the slaughter-date filter is on.
    ppRegionDataAbate =
        Regiao(band, QStringLiteral("ppRegionDataAbate"), {10054, 40730, 131914, 4509});
    // Built on the band and then added to the region, so it goes with the region.
    ppRegionDataAbate->add(Rotulo(band, QStringLiteral("ppLabel63"),
                                  QStringLiteral("Data do Abate:"), Arial(8, "b"), HAlign::Right,
                                  {12692, 41470, 21696, 3107}));
    // The initial date ends at 49975, before the "a" at 50528; the final date starts after it at
    // 53967.
    ppLabelDataInicial = Rotulo(band, QStringLiteral("ppLabelDataInicial"), {}, Arial(8),
                                HAlign::Left, {35975, 41470, 14000, 3704});
    ppLabelDataInicial->setAutoSize(true);
    ppRegionDataAbate->add(ppLabelDataInicial);
    ppRegionDataAbate->add(Rotulo(band, QStringLiteral("ppLabel65"), QStringLiteral("a"), Arial(8),
                                  HAlign::Left, {50528, 41470, 1967, 3704}));
    ppLabelDataFinal = Rotulo(band, QStringLiteral("ppLabelDataFinal"), {}, Arial(8), HAlign::Left,
                              {53967, 41470, 14000, 3704});
    ppLabelDataFinal->setAutoSize(true);
    ppRegionDataAbate->add(ppLabelDataFinal);

    // Shown by the run exactly when the loading-date filter is on.
    ppRegionDataCarregamento =
        Regiao(band, QStringLiteral("ppRegionDataCarregamento"), {10013, 44938, 131915, 4509});
    ppRegionDataCarregamento->add(Rotulo(band, QStringLiteral("ppLabel60"),
                                         QStringLiteral("Carregamento:"), Arial(8, "b"),
                                         HAlign::Right, {12601, 45757, 21961, 3373}));
    // A single value label 60000 wide, unlike the slaughter region's two dates and "a".
    ppLblCarregaIniFimRel = Rotulo(band, QStringLiteral("ppLblCarregaIniFimRel"), {}, Arial(8),
                                   HAlign::Left, {36022, 45675, 60000, 3372});
    ppLblCarregaIniFimRel->setAutoSize(true);
    ppRegionDataCarregamento->add(ppLblCarregaIniFimRel);

    // Sits outside both regions, so the order line prints whichever filters are on; its value sits
    // 125 higher, at 36917.
    Rotulo(band, QStringLiteral("ppLabel119"), QStringLiteral("Pedido:"), Arial(8, "b"),
           HAlign::Right, {23548, 37042, 10848, 3704});
    ppLbPedidoRel = Rotulo(band, QStringLiteral("ppLbPedidoRel"), {}, Arial(8), HAlign::Left,
                           {36108, 36917, 106363, 3440});
}

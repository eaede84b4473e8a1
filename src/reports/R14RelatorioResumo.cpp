/*
 * Builds the report's final summary band: a boxed grand-total row with a count of pieces and a
 * summed weight, the legend sub-report below it, and the observation region. The sub-report is
 * created here and stored in ppSubReportLegenda, which the legend builders dereference, so this
 * has to run before them.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

// After the last group: the grand total, the legend sub-report (its bands in a file of their
// own) and the observation, which moves down by as much as the legend grows.
void TppRelatorioMapeamento::CriarResumo() {
    Band& band = *ppSummaryBand1;
    band.setHeight(35454);
    band.setDynamic(true);
    const Micrometres largura = band.width();
    const FontDefinition fonte = Arial(9, "b");

    Retangulo(band, QStringLiteral("ppShape40"), {0, 0, largura, 5556});
    Rotulo(band, QStringLiteral("ppLabel14"), QStringLiteral("Total Geral"), fonte, HAlign::Right,
           {5821, 789, 16669, 3704});
    // Created before the region below, which is set to shift relative to it.
    ppSubReportLegenda = band.add<SubReport>(QStringLiteral("ppSubReportLegenda"));
    ppSubReportLegenda->setGeometry(0, 5821, 197300, 5027);
    ppSubReportLegenda->setKeepTogether(true);
    // Printed just left of "Peças": 24077 + 17198 = 41275, before the label at 41803.
    Contagem(band, QStringLiteral("ppDBCalc3"), nullptr, fonte, HAlign::Right,
             {24077, 524, 17198, 3704});
    Rotulo(band, QStringLiteral("ppLabel8"), QStringLiteral("Peças"), fonte, HAlign::Left,
           {41803, 524, 9260, 3704});
    pplblcamaTotalPeso = Rotulo(band, QStringLiteral("pplblcamaTotalPeso"), QStringLiteral("kg"),
                                fonte, HAlign::Right, {183882, 795, 3704, 3704});
    // The weight total ends at 154777 + 28575 = 183352, just before the "kg" label at 183882.
    ppcalccamaTotalPeso = Soma(band, QStringLiteral("ppcalccamaTotalPeso"), QStringLiteral("PESO"),
                               nullptr, fonte, HAlign::Right, {154777, 795, 28575, 3704});
    ppcalccamaTotalPeso->setDisplayFormat(FormatoPeso);

    // The region spans 11905 to 35453, one short of the 35454 band.
    ppRegionObservacao =
        Regiao(band, QStringLiteral("ppRegionObservacao"), {0, 11905, largura, 23548});
    ppRegionObservacao->setShiftRelativeTo(ppSubReportLegenda);
    // Frame set to stretch with its parent and added to the region along with the stripe, caption
    // and memo.
    Shape* moldura = Retangulo(band, QStringLiteral("ppShape2"), {0, 15826, largura, 19299});
    moldura->setStretchesWithParent(true);
    ppRegionObservacao->add(moldura);
    ppRegionObservacao->add(
        Faixa(band, QStringLiteral("ppShape4"), 0xefefef, {156, 15927, 196832, 4763}));
    ppRegionObservacao->add(Rotulo(band, QStringLiteral("ppLabel7"), QStringLiteral("Observação"),
                                   fonte, HAlign::Left, {2117, 16465, 18256, 3969}));
    // Printed as typed: empty lines kept, long lines wrapped at words, growing downwards.
    ppMemoObservacao = band.add<Memo>(QStringLiteral("ppMemoObservacao"));
    ppMemoObservacao->setGeometry(1868, 22674, 193457, 9961);
    ppMemoObservacao->setFont(Arial(8));
    ppMemoObservacao->setWordWrap(WordWrap::AtWords);
    ppMemoObservacao->setStretches(true);
    ppRegionObservacao->add(ppMemoObservacao);
}

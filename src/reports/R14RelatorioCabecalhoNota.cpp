/*
 * Builds the invoice header band, the header of ppGroup3, as two regions. ppRegion1 holds a grey
 * order line with the order number, invoice and client. ppRegion2 holds a row of ten heading cells
 * with eleven captions. Each cell and caption is created on the band, stored through a reference
 * into its class member and added to ppRegion2, so later layout code reaches it by member and the
 * report by design name. The shipping-time cell carries two stacked captions, which is why there
 * are more captions than cells.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;
using Edge = LineElement::Edge;

namespace {

// Tops while ppRegion2 stands at its design Top of 6.789; the region moves them with it.
constexpr Micrometres TopoCelula = 6967;
// Cells run from 6967 to 15698 (6967 + 8731), inside ppRegion2's span of 6789 to 15874.
constexpr Micrometres AlturaCelula = 8731;
// A standard caption spans 9579 to 13283, close to the middle of its cell.
constexpr Micrometres TopoTitulo = 9579;
constexpr Micrometres AlturaTitulo = 3704;

} // namespace

// The order line (ppRegion1, only when breaking per order) over the column headings
// (ppRegion2). Left and Width of the headings come from AjustarColunasDetalhe before every
// run; until then they have none.
void TppRelatorioMapeamento::CriarCabecalhoNota() {
    // The pointer comes from CriarGrupos, which the constructor calls before this method.
    Band& band = *ppGroupHeaderBand3;
    // 16404 µm holds ppRegion1 (0 to 7607) and ppRegion2 (6789 to 15874).
    band.setHeight(16404);
    band.setDynamic(true);
    const Micrometres largura = band.width();

    ppRegion1 = Regiao(band, QStringLiteral("ppRegion1"), {0, 0, largura, 7607});
    const FontDefinition fonte = Arial(9, "b");
    for (Element* element : std::initializer_list<Element*>{
             Faixa(band, QStringLiteral("ppShape22"), 0xefefef, {0, 0, largura, 7408}),
             Rotulo(band, QStringLiteral("ppLabel13"), QStringLiteral("Pedido:"), fonte,
                    HAlign::Left, {2212, 1620, 11642, 3810}),
             Campo(band, QStringLiteral("ppDBText12"), QStringLiteral("NUMERO_PEDIDO"), fonte,
                   HAlign::Left, {14647, 1620, 21435, 3704}),
             Rotulo(band, QStringLiteral("ppLabel21"), QStringLiteral("NF:"), fonte, HAlign::Left,
                    {37137, 1620, 5249, 3810}),
             Campo(band, QStringLiteral("ppDBText15"), QStringLiteral("NOTA_SAIDA"), fonte,
                   HAlign::Left, {43222, 1620, 41010, 3704}),
             Rotulo(band, QStringLiteral("ppLabel31"), QStringLiteral("Cliente:"), fonte,
                    HAlign::Left, {85291, 1620, 11642, 3810}),
             Campo(band, QStringLiteral("ppDBText16"), QStringLiteral("CLIENTE"), fonte,
                   HAlign::Left, {97726, 1620, 99219, 3704}),
             Linha(band, QStringLiteral("ppLine17"), Edge::Right, {195263, 0, 2381, 7144}),
             Linha(band, QStringLiteral("ppLine18"), Edge::Left, {0, 0, 265, 7144}),
         })
        ppRegion1->add(element);

    // Starts 818 above ppRegion1's bottom (7607 − 6789), so the two regions overlap slightly.
    ppRegion2 = Regiao(band, QStringLiteral("ppRegion2"), {0, 6789, largura, 9085});
    // The reference members let the loop write each new shape straight into its class pointer.
    const struct {
        Shape*& celula;
        const char* nomeCelula;
    } celulas[] = {
        {ppreclblcamaCamara, "ppreclblcamaCamara"},
        {ppreclblcamaLote, "ppreclblcamaLote"},
        {ppreclblcamaSequencial, "ppreclblcamaSequencial"},
        {ppreclblcamaBanda, "ppreclblcamaBanda"},
        {ppreclblcamaSisbov, "ppreclblcamaSisbov"},
        {ppreclblcamaPeso, "ppreclblcamaPeso"},
        {ppreclblcamaSif, "ppreclblcamaSif"},
        {ppreclblcamaHorarioExpedicao, "ppreclblcamaHorarioExpedicao"},
        {ppreclblcamaHabilitacao, "ppreclblcamaHabilitacao"},
        {ppreclblcamaComformePara, "ppreclblcamaComformePara"},
    };
    for (const auto& c : celulas) {
        c.celula =
            Retangulo(band, QString::fromLatin1(c.nomeCelula), {0, TopoCelula, 0, AlturaCelula});
        ppRegion2->add(c.celula);
    }
    // Tops differ only for SIF at 9472 and for the two-line shipping-time caption: Horário da runs
    // from 7620 to 11324 and Expedição from 11589 to 15293, both inside the cell.
    const struct {
        Label*& titulo;
        const char* nome;
        QString texto;
        Micrometres topo;
    } titulos[] = {
        {pplblcamaCamara, "pplblcamaCamara", QStringLiteral("Câmara"), TopoTitulo},
        {pplblcamaLote, "pplblcamaLote", QStringLiteral("Lote"), TopoTitulo},
        {pplblcamaSequencial, "pplblcamaSequencial", QStringLiteral("Sequêncial"), TopoTitulo},
        {pplblcamaBanda, "pplblcamaBanda", QStringLiteral("Banda"), TopoTitulo},
        {pplblcamaSisbov, "pplblcamaSisbov", QStringLiteral("SISBOV"), TopoTitulo},
        {pplblcamaPeso, "pplblcamaPeso", QStringLiteral("Peso (kg)"), TopoTitulo},
        {pplblcamaSif, "pplblcamaSif", QStringLiteral("SIF"), 9472},
        {pplblcamaHorario, "pplblcamaHorario", QStringLiteral("Horário da"), 7620},
        {pplblcamaExpedicao, "pplblcamaExpedicao", QStringLiteral("Expedição"), 11589},
        {pplblcamaHabilitacao, "pplblcamaHabilitacao", QStringLiteral("Habilitação"), TopoTitulo},
        {pplblcamaComformePara, "pplblcamaComformePara", QStringLiteral("Conforme Para"),
         TopoTitulo},
    };
    for (const auto& t : titulos) {
        // The centred text settles in its cell once the column width is given.
        t.titulo = Rotulo(band, QString::fromLatin1(t.nome), t.texto, fonte, HAlign::Center,
                          {0, t.topo, 0, AlturaTitulo});
        ppRegion2->add(t.titulo);
    }
}

/*
 * Builds the report's group footers. Each totals footer gets the same five elements from
 * CriarTotais, driven by a Totais table of object names and design geometries, and then adds its
 * own rules and rectangles. CriarTotais returns the weight sum and its "kg" label, and the report
 * stores both in its members so code outside this function can still reach them. The order footer
 * holds only a rule. Only the weight sum gets a display format; the caption, "Peças" and "kg" are
 * fixed text, and the count uses the font alone.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;
using Edge = LineElement::Edge;

namespace {

// The object names and design boxes of the five elements in one totals line. The names are C
// strings read with QString::fromLatin1, so they must stay within Latin-1. The caption text is a
// QString because captions such as "Total Família" carry accented letters.
struct Totais {
    const char* legenda;
    QString textoLegenda;
    Geometria geometriaLegenda;
    const char* contagem;
    Geometria geometriaContagem;
    const char* pecas;
    Geometria geometriaPecas;
    const char* peso;
    Geometria geometriaPeso;
    const char* kg;
    Geometria geometriaKg;
};

// Only these two elements go back to the caller; the caption, count and "Peças" remain reachable
// through the band alone.
struct TotaisCriados {
    Calc* peso;
    Label* kg;
};

// The line that totals a group: its caption, the piece count, "Peças", the weight sum under
// the weight column and its "kg", all restarting with the group.
TotaisCriados CriarTotais(Band& band, const Group* group, const Totais& t) {
    // One bold 9-point Arial is used for all five elements, so every totals line in every footer
    // prints alike.
    const FontDefinition fonte = Arial(9, "b");
    Rotulo(band, QString::fromLatin1(t.legenda), t.textoLegenda, fonte, HAlign::Right,
           t.geometriaLegenda);
    Contagem(band, QString::fromLatin1(t.contagem), group, fonte, HAlign::Right,
             t.geometriaContagem);
    Rotulo(band, QString::fromLatin1(t.pecas), QStringLiteral("Peças"), fonte, HAlign::Left,
           t.geometriaPecas);
    // Soma takes no display format, so the format is set on the Calc it returns.
    Calc* peso = Soma(band, QString::fromLatin1(t.peso), QStringLiteral("PESO"), group, fonte,
                      HAlign::Right, t.geometriaPeso);
    peso->setDisplayFormat(FormatoPeso);
    Label* kg = Rotulo(band, QString::fromLatin1(t.kg), QStringLiteral("kg"), fonte, HAlign::Center,
                       t.geometriaKg);
    return {peso, kg};
}

} // namespace

// The footers, innermost first: product, invoice (only when breaking per order), order
// (a rule), shipping date and quarter group. The weight sums and their "kg" follow the weight
// column (AjustarColunasDetalhe); these are their design places.
void TppRelatorioMapeamento::CriarRodapesGrupo() {
    // All four totals footers place the caption so that it ends at the same x. Product is 1852 +
    // 20638 = 22490, invoice 9790 + 12700 = 22490, date 7144 + 15346 = 22490, and family 2910 +
    // 19579 = 22489. The right-aligned captions therefore line up, and the weight sums all start
    // at 83873 with their "kg" at 100542.
    Band& produto = *ppGroupFooterBand4;
    produto.setHeight(4763);
    const auto totaisProduto = CriarTotais(produto, ppGroup4,
                                           {"ppLabel23",
                                            QStringLiteral("Total Produto"),
                                            {1852, 1058, 20638, 3704},
                                            "ppDBCalc9",
                                            {24605, 1058, 16140, 3704},
                                            "ppLabel24",
                                            {41803, 1058, 9260, 3704},
                                            "ppcalccamaProdutoPeso",
                                            {83873, 530, 16933, 4233},
                                            "pplblcamaProdutoPeso",
                                            {100542, 528, 3704, 4234}});
    // Kept in the report's members, because the returned struct goes out of scope at the end of
    // this function.
    ppcalccamaProdutoPeso = totaisProduto.peso;
    pplblcamaProdutoPeso = totaisProduto.kg;
    // These are two thin rectangles, 265 units deep across the top and 265 units wide down the
    // left, rather than rules.
    Retangulo(produto, QStringLiteral("ppShape7"), {0, 0, produto.width(), 265});
    Retangulo(produto, QStringLiteral("ppShape9"), {0, 0, 265, produto.height()});
    Linha(produto, QStringLiteral("ppLine3"), Edge::Right, {194249, 0, 3440, produto.height()});

    Band& nota = *ppGroupFooterBand3;
    nota.setHeight(4763);
    const auto totaisNota = CriarTotais(nota, ppGroup3,
                                        {"ppLabel17",
                                         QStringLiteral("Total NF"),
                                         {9790, 529, 12700, 3704},
                                         "ppDBCalc2",
                                         {24605, 529, 16140, 3704},
                                         "ppLabel15",
                                         {41803, 529, 9260, 3704},
                                         "ppcalccamaNfPeso",
                                         {83873, 530, 16933, 4233},
                                         "pplblcamaNfPeso",
                                         {100542, 529, 3704, 3969}});
    ppcalccamaNfPeso = totaisNota.peso;
    pplblcamaNfPeso = totaisNota.kg;
    // The full-width top rule takes an extra 0.63 argument that the other rules leave at its
    // default.
    Linha(nota, QStringLiteral("ppLine9"), Edge::Top, {0, 0, nota.width(), nota.height()}, 0.63);
    Linha(nota, QStringLiteral("ppLine14"), Edge::Left, {0, 0, 2000, nota.height()});
    Linha(nota, QStringLiteral("ppLine19"), Edge::Left, {197300, 0, 1060, nota.height()});

    // The order footer is only 265 high and carries nothing but its full-width top rule.
    Band& pedido = *ppGroupFooterBand1;
    pedido.setHeight(265);
    Linha(pedido, QStringLiteral("ppLine20"), Edge::Top, {0, 0, pedido.width(), pedido.height()});

    Band& data = *ppGroupFooterBand2;
    data.setHeight(4498);
    const auto totaisData = CriarTotais(data, ppGroup2,
                                        {"ppLabel27",
                                         QStringLiteral("Total Data"),
                                         {7144, 794, 15346, 3704},
                                         "ppDBCalc6",
                                         {24609, 794, 16140, 3704},
                                         "ppLabel29",
                                         {41803, 794, 9260, 3704},
                                         "ppcalccamaDataPeso",
                                         {83873, 530, 16933, 3704},
                                         "pplblcamaDataPeso",
                                         {100542, 529, 3704, 3969}});
    ppcalccamaDataPeso = totaisData.peso;
    pplblcamaDataPeso = totaisData.kg;
    // The top rule starts at 529 and spans 196570, while the bottom rule starts at 0 and spans
    // 197645, so the two rules do not share ends.
    Linha(data, QStringLiteral("ppLine21"), Edge::Top, {529, 0, 196570, data.height()});
    Linha(data, QStringLiteral("ppLine24"), Edge::Bottom, {0, 0, 197645, data.height()});
    Linha(data, QStringLiteral("ppLine15"), Edge::Left, {0, 0, 2000, data.height()});
    Linha(data, QStringLiteral("ppLine16"), Edge::Right, {196240, 0, 1590, data.height()});

    Band& grupo = *ppGroupFooterBand5;
    grupo.setHeight(4498);
    // The frame spanning the whole band is added before the totals, so it comes first among the
    // band's elements.
    Retangulo(grupo, QStringLiteral("ppShape1"), {0, 0, grupo.width(), grupo.height()});
    const auto totaisGrupo = CriarTotais(grupo, ppGroup5,
                                         {"ppLabel50",
                                          QStringLiteral("Total Família"),
                                          {2910, 529, 19579, 3968},
                                          "ppDBCalc1",
                                          {24606, 529, 16140, 3969},
                                          "ppLabel42",
                                          {41803, 528, 9260, 3969},
                                          "ppcalccamaFamiliaPeso",
                                          {83873, 530, 16933, 3704},
                                          "pplblcamaFamiliaPeso",
                                          {100542, 529, 3704, 3969}});
    // The family footer's weight pair is stored like the other three, giving four weight sums and
    // four "kg" labels held by the report.
    ppcalccamaFamiliaPeso = totaisGrupo.peso;
    pplblcamaFamiliaPeso = totaisGrupo.kg;
}

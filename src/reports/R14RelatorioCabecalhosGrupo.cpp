/*
 * Lays out four group header bands by placing labels, data fields, lines and boxes on bands that
 * must already exist, since each band pointer is dereferenced without a check. Each geometry reads
 * as left, top, width and height in Micrometres. The side lines take the band height as it stands
 * when they are created, so a band's height is set before anything that uses it.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;
using Edge = LineElement::Edge;

// The headers of the quarter group, the shipping date, the order and the product; the
// invoice header, with the column headings, has a file of its own.
void TppRelatorioMapeamento::CriarCabecalhosGrupo() {
    Band& grupo = *ppGroupHeaderBand5;
    grupo.setHeight(5027);
    Campo(grupo, QStringLiteral("ppDBText5"), QStringLiteral("GRUPO"), Arial(10, "b"), HAlign::Left,
          {2117, 529, 180182, 3969});
    // Left and right border lines run the full band height read here, which is why setHeight comes
    // first.
    Linha(grupo, QStringLiteral("ppLine12"), Edge::Right, {188119, 0, 9525, grupo.height()});
    Linha(grupo, QStringLiteral("ppLine13"), Edge::Left, {0, 0, 1058, grupo.height()});
    // Thin full-width bar near the bottom of the band, below the field that ends at 529 + 3969 =
    // 4498.
    Retangulo(grupo, QStringLiteral("ppShape51"), {0, 4763, grupo.width(), 265});

    Band& data = *ppGroupHeaderBand2;
    data.setHeight(8731);
    Rotulo(data, QStringLiteral("ppLabel10"), QStringLiteral("Data Expedição:"), Arial(10, "b"),
           HAlign::Right, {2644, 0, 27348, 4191});
    Campo(data, QStringLiteral("ppDBText8"), QStringLiteral("DATA_SAIDA"), Arial(10, "b"),
          HAlign::Left, {30163, 0, 46831, 3969})
        ->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    Linha(data, QStringLiteral("ppLine22"), Edge::Left, {0, 0, 265, data.height()});
    Linha(data, QStringLiteral("ppLine23"), Edge::Right, {193419, 0, 4235, data.height()});
    // The second row starts at 4498, under the first row's labels, which end at 4191.
    Rotulo(data, QStringLiteral("ppLabel53"), QStringLiteral("Rastreabilidade:"), Arial(10, "b"),
           HAlign::Right, {2910, 4498, 27348, 4191});
    Campo(data, QStringLiteral("ppDBText1"), QStringLiteral("RASTREABILIDADE"), Arial(10, "b"),
          HAlign::Left, {30163, 4498, 46831, 3969});

    // Never printed: the order still opens its group and restarts its totals.
    Band& pedido = *ppGroupHeaderBand1;
    pedido.setHeight(7408);
    pedido.setVisible(false);
    Faixa(pedido, QStringLiteral("ppShapePedido"), 0xefefef, {0, 0, pedido.width(), 7408});

    Band& produto = *ppGroupHeaderBand4;
    produto.setHeight(4763);
    // Outline only, so the product texts drawn on it stay visible.
    Retangulo(produto, QStringLiteral("ppShape3"), {0, 0, produto.width(), produto.height()})
        ->setNoFill();
    Rotulo(produto, QStringLiteral("ppLabel20"), QStringLiteral("Produto:"), Arial(9, "bi"),
           HAlign::Left, {3704, 528, 13250, 3683});
    Campo(produto, QStringLiteral("ppDBText17"), QStringLiteral("CODIGO_PRODUTO"), Arial(9, "bi"),
          HAlign::Right, {18256, 528, 16669, 3683});
    Campo(produto, QStringLiteral("ppDBText19"), QStringLiteral("DESCRICAO_PRODUTO"),
          Arial(9, "bi"), HAlign::Left, {36777, 528, 133615, 3683});
}

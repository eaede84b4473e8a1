/*
 * Lays out the ten detail columns across the width of ppShapeFiltro. A table ties each column's
 * heading box, its caption or captions, detail cell, data text, width share and optional
 * visibility flag together. The shares of the hidden optional columns are spread evenly over every
 * column shown, and the headings are chained left to right. The captions, cells, data texts and
 * weight totals then copy their horizontal place from the headings. Only Lefts, widths, visibility
 * and stretching are written.
 */
#include "R14ColunasDetalhe.h"

#include "R14Relatorio.h"

using namespace reportengine;

namespace {

// Each column starts this far left of the right edge of the column before it.
constexpr double Sobreposicao = -0.0104;
// A caption stands this far inside its cell and is this much narrower.
constexpr double RecuoLegenda = 0.031300001;
constexpr double EncolhimentoLegenda = 0.06260002;

struct Coluna {
    Shape* cabecalho;
    Label* legenda;
    Label* segundaLegenda; // the lower line of a two-line caption, which the data follows
    Shape* celula;
    TextElement* dado;
    // Fraction of the frame width W this column takes; it is rewritten in place to the share after
    // redistribution, or 0 when the column is hidden.
    double parte;
    const bool* exibida; // null for a column that is always shown
};

// Copies only the horizontal place; the target's Top and height stay as designed.
void CopiarHorizontal(const Element& de, Element& para) {
    para.setLeftInches(de.leftInches());
    para.setWidthInches(de.widthInches());
}

} // namespace

namespace R14Relatorio {

void AjustarColunasDetalhe(TppRelatorioMapeamento& r, const TColunasOpcionais& colunas) {
    const double W = r.ppShapeFiltro->widthInches();
    Coluna tabela[] = {
        {r.ppreclblcamaCamara, r.pplblcamaCamara, nullptr, r.pprecdbtcamaCamara, r.ppdbtcamaCamara,
         0.0675550255, &colunas.ExibirCamara},
        {r.ppreclblcamaLote, r.pplblcamaLote, nullptr, r.pprecdbtcamaLote, r.ppdbtcamaLote,
         0.0423792376, nullptr},
        {r.ppreclblcamaSequencial, r.pplblcamaSequencial, nullptr, r.pprecdbtcamaSequencial,
         r.ppdbtcamaSequencial, 0.0933830139, nullptr},
        {r.ppreclblcamaBanda, r.pplblcamaBanda, nullptr, r.pprecdbtcamaBanda, r.ppdbtcamaBanda,
         0.0569633946, nullptr},
        {r.ppreclblcamaSisbov, r.pplblcamaSisbov, nullptr, r.pprecdbtcamaSisbov, r.ppdbtcamaSisbov,
         0.1682073186, nullptr},
        {r.ppreclblcamaPeso, r.pplblcamaPeso, nullptr, r.pprecdbtcamaPeso, r.ppdbtcamaPeso,
         0.096271194, &colunas.PesoExpedicao},
        {r.ppreclblcamaSif, r.pplblcamaSif, nullptr, r.pprecdbtcamaSif, r.ppdbtccamaSif,
         0.0410568743, nullptr},
        {r.ppreclblcamaHorarioExpedicao, r.pplblcamaHorario, r.pplblcamaExpedicao,
         r.pprecdbtcamaExpedicao, r.ppdbtcamaExpedicao, 0.1099342631, &colunas.HorarioExpedicao},
        {r.ppreclblcamaHabilitacao, r.pplblcamaHabilitacao, nullptr, r.pprecdbtcamaHabilitacao,
         r.ppdbtcamaHabilitacao, 0.0953628236, nullptr},
        {r.ppreclblcamaComformePara, r.pplblcamaComformePara, nullptr, r.pprecdbtcamaComformePara,
         r.ppdbtcamaComformePara, 0.2253868549, &colunas.ComformePara},
    };
    // Indices 8 and 9 follow the table order above, so reordering the table changes what these
    // refer to.
    Coluna& habilitacao = tabela[8];
    Coluna& comformePara = tabela[9];

    // The shares of the hidden columns, taken in this order, go in equal parts to the others.
    double S = 0;
    int N = 10;
    // Only these four entries have a non-null exibida, so the dereference is limited to them.
    // Example: with only ExibirCamara off, S = 0.0675550255, N = 9 and E ≈ 0.0075061, which is
    // added to each of the nine shown shares.
    for (const Coluna* opcional : {&tabela[0], &tabela[9], &tabela[7], &tabela[5]}) {
        if (!*opcional->exibida) {
            S += opcional->parte;
            --N;
        }
    }
    const double E = S / N;
    // A null flag counts as shown. A hidden column gets share 0 instead of being removed, so the
    // chain below still passes through it.
    for (Coluna& coluna : tabela)
        coluna.parte = !coluna.exibida || *coluna.exibida ? coluna.parte + E : 0;

    const Coluna* anterior = nullptr;
    // Each heading starts 0.0104 inch left of the previous heading's right edge. A hidden column
    // of width 0 therefore sits one overlap left of that edge and pulls the next column left by
    // one more.
    for (Coluna& coluna : tabela) {
        if (!anterior)
            coluna.cabecalho->setLeftInches(0);
        else
            coluna.cabecalho->setLeftInches(anterior->cabecalho->leftInches() +
                                            anterior->cabecalho->widthInches() + Sobreposicao);
        coluna.cabecalho->setWidthInches(W * coluna.parte);
        anterior = &coluna;
    }

    r.ppdbtcamaComformePara->setVisible(colunas.ComformePara);

    // The last column shown reaches the frame's right edge, less one overlap.
    Shape* ultima = colunas.ComformePara ? comformePara.cabecalho : habilitacao.cabecalho;
    // The width becomes W − left + Sobreposicao, so the right edge lands at W − 0.0104; e.g. left
    // 4.0 and W 7.5 give a width of 3.4896.
    ultima->setWidthInches(W - (ultima->leftInches() + ultima->widthInches()) +
                           ultima->widthInches() + Sobreposicao);

    for (Coluna& coluna : tabela) {
        for (Label* legenda : {coluna.legenda, coluna.segundaLegenda}) {
            if (!legenda)
                continue;
            // Each caption is inset 0.0313 inch and narrowed by 0.0626, which is about the inset
            // on each side.
            legenda->setLeftInches(coluna.cabecalho->leftInches() + RecuoLegenda);
            legenda->setWidthInches(coluna.cabecalho->widthInches() - EncolhimentoLegenda);
        }
    }
    for (Coluna& coluna : tabela)
        CopiarHorizontal(*coluna.cabecalho, *coluna.celula);
    // The data text lines up with the lower caption line where a column has one, which is the
    // Horário/Expedição column.
    for (Coluna& coluna : tabela)
        CopiarHorizontal(coluna.segundaLegenda ? *coluna.segundaLegenda : *coluna.legenda,
                         *coluna.dado);

    r.ppdbtcamaComformePara->setStretches(colunas.ComformePara);

    // The group-footer weight sums sit exactly under the weight caption.
    for (Calc* total : {r.ppcalccamaProdutoPeso, r.ppcalccamaNfPeso, r.ppcalccamaDataPeso,
                        r.ppcalccamaFamiliaPeso})
        CopiarHorizontal(*r.pplblcamaPeso, *total);
    // The kg labels start at the Sif heading's left, the column that follows the weight column.
    for (Label* kg :
         {r.pplblcamaFamiliaPeso, r.pplblcamaDataPeso, r.pplblcamaNfPeso, r.pplblcamaProdutoPeso})
        kg->setLeftInches(r.ppreclblcamaSif->leftInches());

    for (Element* peso : std::initializer_list<Element*>{
             r.pplblcamaFamiliaPeso, r.pplblcamaDataPeso, r.pplblcamaNfPeso, r.pplblcamaProdutoPeso,
             r.pplblcamaTotalPeso, r.ppcalccamaTotalPeso})
        peso->setVisible(colunas.PesoExpedicao);
}

} // namespace R14Relatorio

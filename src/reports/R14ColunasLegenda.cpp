/*
 * Sizes the pieces and weights columns of each of the four quarter groups in the legend. Each
 * group is described by its surrounding box and title plus two column records. The loop sets the
 * heading and caption widths, either from fixed values or from the box and title. Seguir then
 * copies those widths to the detail and summary cells and texts. Only widths change.
 */
#include "R14ColunasLegenda.h"

#include "R14Relatorio.h"

using namespace reportengine;

namespace {

// Widths in inches with the weights shown, the same for every quarter group.
constexpr double CelulaPecas = 0.5;
// These are used only when weights are shown; otherwise the pieces column takes the group box and
// title widths.
constexpr double CelulaPesos = 0.65630001;
constexpr double LegendaPecas = 0.41679999;
constexpr double LegendaPesos = 0.60420001;

// A column of the legend and the cells and texts that follow its heading.
struct Coluna {
    // cabecalho drives the cell widths and legenda drives the text widths.
    Shape* cabecalho;
    Label* legenda;
    Shape* celulaDetalhe;
    Shape* celulaResumo;
    TextElement* textoDetalhe;
    TextElement* soma;
};

// caixa and titulo give the full widths the pieces column takes when the weights column is
// dropped.
struct Quarto {
    const Shape* caixa;
    const Label* titulo;
    Coluna pecas;
    Coluna pesos;
};

// Must run after the heading and caption widths are set, since it copies from them. Left is not
// touched, so a zero-width weights column keeps its place.
void Seguir(const Coluna& coluna) {
    coluna.celulaDetalhe->setWidthInches(coluna.cabecalho->widthInches());
    coluna.celulaResumo->setWidthInches(coluna.cabecalho->widthInches());
    coluna.textoDetalhe->setWidthInches(coluna.legenda->widthInches());
    coluna.soma->setWidthInches(coluna.legenda->widthInches());
}

} // namespace

namespace R14Relatorio {

void AjustarColunasLegenda(TppRelatorioMapeamento& r, bool pesoExpedicao) {
    const Quarto quartos[] = {
        {r.pprctLegTraseiro,
         r.pplblLegendaTraseiro,
         {r.ppreclblcamalegPecaTra, r.pplblcamalegPecaTra, r.pprecdbtcamalegPecaTra,
          r.ppreccalccamalegPecaTra, r.ppcdbtcamalegPecaTra, r.ppcalccamalegPecaTra},
         {r.ppreclblcamalegTraseiro, r.pplblcamalegTraseiro, r.pprecdbtcamalegPesoTraseiro,
          r.ppreccalccamalegTraseiro, r.ppdbtcamalegPesoTraseiro, r.ppcalccamalegTraseiro}},
        {r.pprctLegDianteiro,
         r.pplblLegendaDianteiro,
         {r.ppreclblcamalegPecaDia, r.pplblcamalegPecaDia, r.pprecdbtcamalegPecaDian,
          r.ppreccalccamalegPecaDia, r.ppdbtcamalegPecaDian, r.ppcalccamalegPecaDia},
         {r.ppreclblcamalegdianteiro, r.pplblcamalegDianteiro, r.pprecdbtcamalegPesoDianteiro,
          r.ppreccalccamalegDianteiro, r.ppdbtcamalegPesoDianteiro, r.ppdbtcamalegDianteiro}},
        {r.pprctLegPA,
         r.pplblLegendaPA,
         {r.ppreclblcamalegPecaAgulha, r.pplblcamalegPecaAgulha, r.pprecdbtcamalegPecaAgulha,
          r.ppreccalccamalegPecaAgulha, r.ppdbtcamalegPecaAgulha, r.ppcalccamalegPecaAgulha},
         {r.ppreclblcamalegAgulha, r.pplblcamalegAgulha, r.pprecdbtcamalegPesoAgulha,
          r.ppreccalccamalegAgulha, r.ppdbtcamalegPesoAgulha, r.ppcaclcamalegAgulha}},
        {r.pprctLegTotalGeral,
         r.pplblLegendaTotalGeral,
         {r.ppreclblcamalegPecasTotal, r.pplblcamalegPesoTotal, r.pprecdbtcamalegPecaTotal,
          r.ppreccalccamalegPecaTotal, r.ppdbtcamalegPecaTotal, r.ppcalccamalegPecaTotal},
         {r.ppreclblcamalegGeral, r.pplblcamalegTotal, r.pprecdbtcamalegPesoGeral,
          r.ppreccalccamalegTotal, r.ppdbtcamalegPesoTotal, r.ppcalccamalegTotal}},
    };
    for (const Quarto& q : quartos) {
        q.pecas.cabecalho->setWidthInches(pesoExpedicao ? CelulaPecas : q.caixa->widthInches());
        // A zero width hides the weights column without changing its visibility.
        q.pesos.cabecalho->setWidthInches(pesoExpedicao ? CelulaPesos : 0);
        q.pecas.legenda->setWidthInches(pesoExpedicao ? LegendaPecas : q.titulo->widthInches());
        q.pesos.legenda->setWidthInches(pesoExpedicao ? LegendaPesos : 0);
        Seguir(q.pecas);
        Seguir(q.pesos);
    }
}

} // namespace R14Relatorio

/*
 * Builds the legend's detail and summary bands from the sub-report and leaves its title band
 * alone. Each line gets a bordered cell and a data field for every numeric column, plus the
 * qualification and status texts split by a divider. The summary gets a cell and a sum for every
 * column. Local tables of member references let each loop create an element and store it in its
 * member. ppSubReportLegenda is dereferenced without a check, so the sub-report must exist before
 * this runs.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

namespace {

// A column of numbers: design Left and Width of its text, its field, and whether a zero
// prints as nothing; weights print in the weight format.
struct Numero {
    // Name given to the created element.
    const char* nome;
    // Field read by the detail text or added up by the summary sum.
    const char* campo;
    Micrometres left, width;
    // Selects FormatoPeso for weight columns.
    bool peso;
    // Set for quarter columns only; the classification totals keep their zeros.
    bool brancoNoZero;
};

// Works for DataText and Calc alike and hands back its argument, so it can wrap the creating call.
template <class T> T* Numerico(T* texto, const Numero& n) {
    if (n.peso)
        texto->setDisplayFormat(FormatoPeso);
    texto->setBlankAtZero(n.brancoNoZero);
    return texto;
}

} // namespace

// The legend's lines: one per qualification and classification result, then the sums of
// the numbers. The widths of the numeric cells and texts follow AjustarColunasLegenda; these
// are the design's.
void TppRelatorioMapeamento::CriarLinhasLegenda() {
    // Only the detail and summary bands are fetched; the title band member is not touched here.
    ppDetailBand2 = &ppSubReportLegenda->detail();
    ppSummaryBand2 = &ppSubReportLegenda->summary();

    Band& detalhe = *ppDetailBand2;
    detalhe.setHeight(4763);
    const struct {
        Shape*& celula;
        const char* nome;
        Micrometres left, width;
    } celulasDetalhe[] = {
        {pprecdbtcamalegPecaTra, "pprecdbtcamalegPecaTra", 82549, 12965},
        {pprecdbtcamalegPesoTraseiro, "pprecdbtcamalegPesoTraseiro", 95250, 16670},
        {pprecdbtcamalegPecaDian, "pprecdbtcamalegPecaDian", 111654, 12435},
        {pprecdbtcamalegPesoDianteiro, "pprecdbtcamalegPesoDianteiro", 123825, 16669},
        {pprecdbtcamalegPecaAgulha, "pprecdbtcamalegPecaAgulha", 140229, 12435},
        {pprecdbtcamalegPesoAgulha, "pprecdbtcamalegPesoAgulha", 152400, 16669},
        {pprecdbtcamalegPecaTotal, "pprecdbtcamalegPecaTotal", 168805, 12435},
        {pprecdbtcamalegPesoGeral, "pprecdbtcamalegPesoGeral", 180975, 16934},
    };
    // Every cell takes the band height of 4763 and the table's Left and Width.
    for (const auto& c : celulasDetalhe) {
        c.celula =
            Retangulo(detalhe, QString::fromLatin1(c.nome), {c.left, 0, c.width, detalhe.height()});
    }
    // The qualification and status cell covers the traseiro pieces cell's left border.
    Retangulo(detalhe, QStringLiteral("ppShape23"), {0, 0, 83079, detalhe.height()});
    // Separates the qualification text, which ends at 1588 + 61648 = 63236, from the status text,
    // which starts at 67203.
    Linha(detalhe, QStringLiteral("ppLine26"), LineElement::Edge::Left, {65088, 265, 1852, 4498});
    Campo(detalhe, QStringLiteral("ppDBText18"), QStringLiteral("DESCRICAO_DESTINO"), Arial(8),
          HAlign::Left, {1588, 795, 61648, 3440});
    // Status text, centred between 67203 and 80431, to the right of the divider.
    Campo(detalhe, QStringLiteral("ppDBText29"), QStringLiteral("RESULTADO_CLASSIFICACAO"),
          Arial(8), HAlign::Center, {67203, 265, 13228, 4233});
    // Texts are 3175 high at a top of 794 (790 for Peso traseiro), so they stay inside the 4763
    // line.
    const struct {
        DataText*& texto;
        Numero numero;
        Micrometres topo;
    } textosDetalhe[] = {
        {ppcdbtcamalegPecaTra,
         {"ppcdbtcamalegPecaTra", "QUANTIDADE_TRASEIRO", 83610, 10848, false, true},
         794},
        {ppdbtcamalegPesoTraseiro,
         {"ppdbtcamalegPesoTraseiro", "PESO_TRASEIRO", 96843, 14023, true, true},
         790},
        {ppdbtcamalegPecaDian,
         {"ppdbtcamalegPecaDian", "QUANTIDADE_DIANTEIRO", 112448, 10848, false, true},
         794},
        {ppdbtcamalegPesoDianteiro,
         {"ppdbtcamalegPesoDianteiro", "PESO_DIANTEIRO", 124352, 15348, true, true},
         794},
        {ppdbtcamalegPecaAgulha,
         {"ppdbtcamalegPecaAgulha", "QUANTIDADE_PA", 141023, 10848, false, true},
         794},
        {ppdbtcamalegPesoAgulha,
         {"ppdbtcamalegPesoAgulha", "PESO_PA", 153988, 14023, true, true},
         794},
        {ppdbtcamalegPecaTotal,
         {"ppdbtcamalegPecaTotal", "QUANTIDADE_CLASSIFICACAO", 169334, 10848, false, false},
         794},
        {ppdbtcamalegPesoTotal,
         {"ppdbtcamalegPesoTotal", "PESO_CLASSIFICACAO", 181505, 15610, true, false},
         794},
    };
    // Each text is created, formatted by Numerico and stored through the table's reference.
    for (const auto& t : textosDetalhe) {
        const Numero& n = t.numero;
        t.texto = Numerico(Campo(detalhe, QString::fromLatin1(n.nome), QString::fromLatin1(n.campo),
                                 Arial(8), HAlign::Center, {n.left, t.topo, n.width, 3175}),
                           n);
    }

    // The summary's 6350 leaves room above and below the 3175-high sums.
    Band& resumo = *ppSummaryBand2;
    resumo.setHeight(6350);
    // Outer box spanning the summary band's full height.
    Retangulo(resumo, QStringLiteral("ppShape5"), {0, 0, 197638, resumo.height()});
    const struct {
        Shape*& celula;
        const char* nome;
        Micrometres left, width;
    } celulasResumo[] = {
        {ppreccalccamalegPecaTra, "ppreccalccamalegPecaTra", 82814, 12700},
        {ppreccalccamalegTraseiro, "ppreccalccamalegTraseiro", 95250, 16669},
        {ppreccalccamalegPecaDia, "ppreccalccamalegPecaDia", 111654, 12435},
        {ppreccalccamalegDianteiro, "ppreccalccamalegDianteiro", 123825, 16669},
        {ppreccalccamalegPecaAgulha, "ppreccalccamalegPecaAgulha", 140229, 12435},
        {ppreccalccamalegAgulha, "ppreccalccamalegAgulha", 152400, 16669},
        {ppreccalccamalegPecaTotal, "ppreccalccamalegPecaTotal", 168805, 12435},
        {ppreccalccamalegTotal, "ppreccalccamalegTotal", 180710, 17199},
    };
    // Summary cells take the band height of 6350.
    for (const auto& c : celulasResumo) {
        c.celula =
            Retangulo(resumo, QString::fromLatin1(c.nome), {c.left, 0, c.width, resumo.height()});
    }
    // Sums read the same fields as the detail texts above; the weight sums also carry FormatoPeso.
    const struct {
        Calc*& soma;
        Numero numero;
    } somas[] = {
        {ppcalccamalegPecaTra,
         {"ppcalccamalegPecaTra", "QUANTIDADE_TRASEIRO", 84138, 10583, false, true}},
        {ppcalccamalegTraseiro,
         {"ppcalccamalegTraseiro", "PESO_TRASEIRO", 95250, 15346, true, true}},
        {ppcalccamalegPecaDia,
         {"ppcalccamalegPecaDia", "QUANTIDADE_DIANTEIRO", 112713, 10583, false, true}},
        {ppdbtcamalegDianteiro,
         {"ppdbtcamalegDianteiro", "PESO_DIANTEIRO", 124354, 15346, true, true}},
        {ppcalccamalegPecaAgulha,
         {"ppcalccamalegPecaAgulha", "QUANTIDADE_PA", 141286, 10583, false, true}},
        {ppcaclcamalegAgulha, {"ppcaclcamalegAgulha", "PESO_PA", 153460, 14551, true, true}},
        {ppcalccamalegPecaTotal,
         {"ppcalccamalegPecaTotal", "QUANTIDADE_CLASSIFICACAO", 169333, 10849, false, false}},
        {ppcalccamalegTotal,
         {"ppcalccamalegTotal", "PESO_CLASSIFICACAO", 181505, 15610, true, false}},
    };
    // All sums share a top of 1588 and a height of 3175, which ends them at 4763.
    for (const auto& s : somas) {
        const Numero& n = s.numero;
        s.soma = Numerico(Soma(resumo, QString::fromLatin1(n.nome), QString::fromLatin1(n.campo),
                               nullptr, Arial(8), HAlign::Center, {n.left, 1588, n.width, 3175}),
                          n);
    }
}

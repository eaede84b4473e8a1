/*
 * Tests R14Relatorio::AjustarColunasLegenda, which sizes the legend's eight columns: pieces and
 * weights for traseiro, dianteiro, ponta de agulha and the total. Each column is a heading cell, a
 * caption, detail and summary cells, a detail text and a sum. confere checks the heading cell and
 * caption widths against a table in µm, and the other four against those widths after a round trip
 * through inches. lefts snapshots every Left before the call, and the tests require the snapshot
 * unchanged afterwards, so only widths move.
 */
#include "reports/R14ColunasLegenda.h"
#include "reports/R14Relatorio.h"

#include "reportengine/model/Units.h"

#include <gtest/gtest.h>

namespace {

using reportengine::Element;
using reportengine::Micrometres;

// One column of the legend: its heading cell and caption, and what follows them.
struct Coluna {
    const char* nome;
    const Element* cabecalho;
    const Element* legenda;
    const Element* celulaDetalhe;
    const Element* celulaResumo;
    const Element* textoDetalhe;
    const Element* soma;
};

// Pieces and weights of traseiro, dianteiro, ponta de agulha and the total, in that order.
std::vector<Coluna> colunas(const TppRelatorioMapeamento& r) {
    // Rows are paired by index with the Larguras tables below, so this order must match theirs.
    return {
        {"traseiro pieces", r.ppreclblcamalegPecaTra, r.pplblcamalegPecaTra,
         r.pprecdbtcamalegPecaTra, r.ppreccalccamalegPecaTra, r.ppcdbtcamalegPecaTra,
         r.ppcalccamalegPecaTra},
        {"traseiro weights", r.ppreclblcamalegTraseiro, r.pplblcamalegTraseiro,
         r.pprecdbtcamalegPesoTraseiro, r.ppreccalccamalegTraseiro, r.ppdbtcamalegPesoTraseiro,
         r.ppcalccamalegTraseiro},
        {"dianteiro pieces", r.ppreclblcamalegPecaDia, r.pplblcamalegPecaDia,
         r.pprecdbtcamalegPecaDian, r.ppreccalccamalegPecaDia, r.ppdbtcamalegPecaDian,
         r.ppcalccamalegPecaDia},
        {"dianteiro weights", r.ppreclblcamalegdianteiro, r.pplblcamalegDianteiro,
         r.pprecdbtcamalegPesoDianteiro, r.ppreccalccamalegDianteiro, r.ppdbtcamalegPesoDianteiro,
         r.ppdbtcamalegDianteiro},
        {"ponta de agulha pieces", r.ppreclblcamalegPecaAgulha, r.pplblcamalegPecaAgulha,
         r.pprecdbtcamalegPecaAgulha, r.ppreccalccamalegPecaAgulha, r.ppdbtcamalegPecaAgulha,
         r.ppcalccamalegPecaAgulha},
        {"ponta de agulha weights", r.ppreclblcamalegAgulha, r.pplblcamalegAgulha,
         r.pprecdbtcamalegPesoAgulha, r.ppreccalccamalegAgulha, r.ppdbtcamalegPesoAgulha,
         r.ppcaclcamalegAgulha},
        {"total pieces", r.ppreclblcamalegPecasTotal, r.pplblcamalegPesoTotal,
         r.pprecdbtcamalegPecaTotal, r.ppreccalccamalegPecaTotal, r.ppdbtcamalegPecaTotal,
         r.ppcalccamalegPecaTotal},
        {"total weights", r.ppreclblcamalegGeral, r.pplblcamalegTotal, r.pprecdbtcamalegPesoGeral,
         r.ppreccalccamalegTotal, r.ppdbtcamalegPesoTotal, r.ppcalccamalegTotal},
    };
}

Micrometres viaPolegadas(Micrometres length) {
    return reportengine::units::fromInches(reportengine::units::toInches(length));
}

// Widths of each column's heading cell and caption, in µm as stored; the cells of the
// detail and summary follow the heading cell, their texts the caption, through inches.
struct Larguras {
    // Heading cell width and caption width for one legend column.
    Micrometres celula, legenda;
};

std::vector<Micrometres> lefts(const TppRelatorioMapeamento& r) {
    // Six Lefts per column over eight columns, 48 values, compared as a whole to prove no element
    // moved sideways.
    std::vector<Micrometres> todos;
    for (const Coluna& c : colunas(r)) {
        for (const Element* e :
             {c.cabecalho, c.legenda, c.celulaDetalhe, c.celulaResumo, c.textoDetalhe, c.soma})
            todos.push_back(e->left());
    }
    return todos;
}

void confere(const TppRelatorioMapeamento& r, const std::vector<Larguras>& tabela) {
    const auto elementos = colunas(r);
    ASSERT_EQ(elementos.size(), tabela.size());
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const Coluna& c = elementos[i];
        SCOPED_TRACE(c.nome);
        // The cell widths come straight from the table, while the detail and summary cells and
        // their texts are expected after the inch round trip.
        EXPECT_EQ(c.cabecalho->width(), tabela[i].celula);
        EXPECT_EQ(c.legenda->width(), tabela[i].legenda);
        EXPECT_EQ(c.celulaDetalhe->width(), viaPolegadas(tabela[i].celula));
        EXPECT_EQ(c.celulaResumo->width(), viaPolegadas(tabela[i].celula));
        EXPECT_EQ(c.textoDetalhe->width(), viaPolegadas(tabela[i].legenda));
        EXPECT_EQ(c.soma->width(), viaPolegadas(tabela[i].legenda));
    }
}

// Expected widths with weights shown: pieces columns 12700 and 10587, weights columns 16670 and
// 15347, for every group.
const std::vector<Larguras> comPesos{
    {12700, 10587}, {16670, 15347}, {12700, 10587}, {16670, 15347},
    {12700, 10587}, {16670, 15347}, {12700, 10587}, {16670, 15347},
};

TEST(AjustarColunasLegenda, WeightsShownGiveEveryGroupPiecesAndWeights) {
    TppRelatorioMapeamento r;
    const auto design = lefts(r);
    R14Relatorio::AjustarColunasLegenda(r, true);
    confere(r, comPesos);
    // Showing weights changes no Left.
    EXPECT_EQ(lefts(r), design);
}

TEST(AjustarColunasLegenda, WeightsHiddenGiveThePiecesTheWholeGroup) {
    TppRelatorioMapeamento r;
    const auto design = lefts(r);
    R14Relatorio::AjustarColunasLegenda(r, false);
    // With weights hidden, each weights column is zero and its pieces column takes nearly the
    // whole group. Traseiro pieces are 29103 wide, against 12700 + 16670 = 29370 for the two shown
    // columns.
    confere(r, {
                   {29103, 26467},
                   {0, 0},
                   {28839, 25664},
                   {0, 0},
                   {28839, 25398},
                   {0, 0},
                   {28575, 25664},
                   {0, 0},
               });
    // The traseiro pieces cell ends at 111918, so it starts at 111918 − 29103 = 82815.
    EXPECT_EQ(r.ppreclblcamalegPecaTra->box().right(), 111918);
    EXPECT_EQ(lefts(r), design);
}

TEST(AjustarColunasLegenda, WeightsShownAfterHiddenRestoreTheLegend) {
    TppRelatorioMapeamento r;
    R14Relatorio::AjustarColunasLegenda(r, false);
    // Hiding and then showing gives exactly the widths of a single shown run, so the shown widths
    // do not depend on the widths left by an earlier call.
    R14Relatorio::AjustarColunasLegenda(r, true);
    confere(r, comPesos);
}

} // namespace

/*
 * Tests R14Relatorio::AjustarColunasDetalhe, which sets the Left, Width and visibility of the ten
 * detail columns according to four optional-column switches. Each test builds a fresh
 * TppRelatorioMapeamento and runs the adjuster once, or twice in the last test. confere then
 * checks each heading cell and caption against a table in µm. It checks each detail cell and data
 * element against the same figures after a round trip through inches. The tables show chamber,
 * weight, expedition time and conforms to as the four columns that collapse to zero width. The
 * last test checks that a run depends only on its own switches and not on an earlier run on the
 * same report.
 */
#include "reports/R14ColunasDetalhe.h"
#include "reports/R14Relatorio.h"

#include "reportengine/model/Units.h"

#include <gtest/gtest.h>

namespace {

using reportengine::Element;
using reportengine::Micrometres;

// Where a column's heading cell and caption end up, in µm as the report stores them.
struct Esperado {
    const char* coluna;
    // In both tables each caption's Left is its cell's Left plus 795. Where the cell has a width,
    // the caption is about 1590 µm narrower: the lot cell at 13066 and 8361 wide gives a caption
    // at 13861 and 6772 wide. A zero-width cell has a zero-width caption.
    Micrometres celulaLeft, celulaWidth, legendaLeft, legendaWidth;
};

// The design's elements of one column, in the order of the table rows below.
struct Elementos {
    const Element* cabecalho;
    // A vector because the expedition time column has two captions, Horario and Expedicao, and
    // both must sit at the same caption position.
    std::vector<const Element*> legendas;
    const Element* celula;
    const Element* dado;
};

// The order must match the rows of every table passed to confere, because the two are paired by
// index.
std::vector<Elementos> colunas(const TppRelatorioMapeamento& r) {
    return {
        {r.ppreclblcamaCamara, {r.pplblcamaCamara}, r.pprecdbtcamaCamara, r.ppdbtcamaCamara},
        {r.ppreclblcamaLote, {r.pplblcamaLote}, r.pprecdbtcamaLote, r.ppdbtcamaLote},
        {r.ppreclblcamaSequencial,
         {r.pplblcamaSequencial},
         r.pprecdbtcamaSequencial,
         r.ppdbtcamaSequencial},
        {r.ppreclblcamaBanda, {r.pplblcamaBanda}, r.pprecdbtcamaBanda, r.ppdbtcamaBanda},
        {r.ppreclblcamaSisbov, {r.pplblcamaSisbov}, r.pprecdbtcamaSisbov, r.ppdbtcamaSisbov},
        {r.ppreclblcamaPeso, {r.pplblcamaPeso}, r.pprecdbtcamaPeso, r.ppdbtcamaPeso},
        {r.ppreclblcamaSif, {r.pplblcamaSif}, r.pprecdbtcamaSif, r.ppdbtccamaSif},
        {r.ppreclblcamaHorarioExpedicao,
         {r.pplblcamaHorario, r.pplblcamaExpedicao},
         r.pprecdbtcamaExpedicao,
         r.ppdbtcamaExpedicao},
        {r.ppreclblcamaHabilitacao,
         {r.pplblcamaHabilitacao},
         r.pprecdbtcamaHabilitacao,
         r.ppdbtcamaHabilitacao},
        {r.ppreclblcamaComformePara,
         {r.pplblcamaComformePara},
         r.pprecdbtcamaComformePara,
         r.ppdbtcamaComformePara},
    };
}

// A length copied from one element to another through the report's inches.
Micrometres viaPolegadas(Micrometres length) {
    // This is the expected value for elements set through inches: the table's µm after toInches
    // and then fromInches. Whatever rounding that round trip applies is therefore expected too,
    // and comparing with the raw µm could fail where the conversion is not exact.
    return reportengine::units::fromInches(reportengine::units::toInches(length));
}

// Heading cells and captions as the table gives them; detail cells take their heading
// cell's and data elements their (lower) caption's Left and Width through inches.
void confere(const TppRelatorioMapeamento& r, const std::vector<Esperado>& tabela) {
    const auto elementos = colunas(r);
    // ASSERT rather than EXPECT, so a length mismatch ends the test before the loop indexes past
    // the shorter vector.
    ASSERT_EQ(elementos.size(), tabela.size());
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const Esperado& e = tabela[i];
        const Elementos& c = elementos[i];
        // Any failure inside this iteration is reported with the column's name from the table.
        SCOPED_TRACE(e.coluna);
        EXPECT_EQ(c.cabecalho->left(), e.celulaLeft);
        EXPECT_EQ(c.cabecalho->width(), e.celulaWidth);
        for (const Element* legenda : c.legendas) {
            // The caption's name is streamed so a failure tells which of the two expedition
            // captions is off.
            EXPECT_EQ(legenda->left(), e.legendaLeft) << legenda->name().toStdString();
            EXPECT_EQ(legenda->width(), e.legendaWidth) << legenda->name().toStdString();
        }
        EXPECT_EQ(c.celula->left(), viaPolegadas(e.celulaLeft));
        EXPECT_EQ(c.celula->width(), viaPolegadas(e.celulaWidth));
        EXPECT_EQ(c.dado->left(), viaPolegadas(e.legendaLeft));
        EXPECT_EQ(c.dado->width(), viaPolegadas(e.legendaWidth));
    }
}

// An empty brace list gives the layout with all four optional columns. Each heading cell starts
// about 264 µm before the previous one ends, for example the lot at 13066 against the chamber's 0
// + 13329.
TEST(AjustarColunasDetalhe, AllFourOptionalColumnsShown) {
    TppRelatorioMapeamento r;
    R14Relatorio::AjustarColunasDetalhe(r, {});
    confere(r, {
                   {"chamber", 0, 13329, 795, 11740},
                   {"lot", 13066, 8361, 13861, 6772},
                   {"slaughter sequence", 21163, 18424, 21958, 16835},
                   {"side", 39324, 11239, 40119, 9649},
                   {"identification", 50300, 33187, 51095, 31598},
                   {"weight", 83223, 18994, 84018, 17404},
                   {"SIF", 101953, 8101, 102748, 6510},
                   {"expedition time", 109789, 21690, 110584, 20099},
                   {"qualification", 131214, 18815, 132009, 17224},
                   {"conforms to", 149764, 47272, 150559, 45682},
               });
    // The conforms-to cell ends at 149764 + 47272 = 197036, the right edge the other layouts are
    // checked against.
    EXPECT_EQ(r.ppreclblcamaComformePara->box().right(), 197036);
    for (const Element* total : {r.ppcalccamaProdutoPeso, r.ppcalccamaNfPeso, r.ppcalccamaDataPeso,
                                 r.ppcalccamaFamiliaPeso}) {
        SCOPED_TRACE(total->name().toStdString());
        // The four weight totals take exactly the weight caption's position, 84018 and 17404.
        EXPECT_EQ(total->left(), 84018);
        EXPECT_EQ(total->width(), 17404);
    }
    for (const Element* kg :
         std::initializer_list<const Element*>{r.pplblcamaProdutoPeso, r.pplblcamaNfPeso,
                                               r.pplblcamaDataPeso, r.pplblcamaFamiliaPeso}) {
        SCOPED_TRACE(kg->name().toStdString());
        // The kg labels start at 101953, the SIF heading cell's Left, so they sit just right of
        // the weight column.
        EXPECT_EQ(kg->left(), 101953);
        EXPECT_EQ(kg->width(), 3704);
        EXPECT_TRUE(kg->isVisible());
    }
    EXPECT_TRUE(r.pplblcamaTotalPeso->isVisible());
    EXPECT_TRUE(r.ppcalccamaTotalPeso->isVisible());
    EXPECT_TRUE(r.ppdbtcamaComformePara->isVisible());
    // When shown, the conforms-to data element both prints and stretches.
    EXPECT_TRUE(r.ppdbtcamaComformePara->stretches());
}

// With every switch off, the four optional columns get zero width and the remaining columns widen
// to fill the line. For example, the lot cell goes from 8361 to 24775.
TEST(AjustarColunasDetalhe, AllFourOptionalColumnsHidden) {
    TppRelatorioMapeamento r;
    R14Relatorio::AjustarColunasDetalhe(r, {false, false, false, false});
    confere(r, {
                   {"chamber", 0, 0, 795, 0},
                   {"lot", 0, 24775, 795, 23185},
                   {"slaughter sequence", 24511, 34838, 25306, 33249},
                   {"side", 59086, 27653, 59881, 26063},
                   {"identification", 86474, 49601, 87269, 48011},
                   {"weight", 135812, 0, 136607, 0},
                   {"SIF", 135547, 24514, 136342, 22924},
                   {"expedition time", 159797, 0, 160592, 0},
                   {"qualification", 159533, 37503, 160328, 35913},
                   {"conforms to", 194498, 0, 195293, 0},
               });
    for (const Element* total : {r.ppcalccamaProdutoPeso, r.ppcalccamaNfPeso, r.ppcalccamaDataPeso,
                                 r.ppcalccamaFamiliaPeso})
        EXPECT_EQ(total->width(), 0) << total->name().toStdString();
    for (const Element* peso : std::initializer_list<const Element*>{
             r.pplblcamaProdutoPeso, r.pplblcamaNfPeso, r.pplblcamaDataPeso, r.pplblcamaFamiliaPeso,
             r.pplblcamaTotalPeso, r.ppcalccamaTotalPeso})
        EXPECT_FALSE(peso->isVisible()) << peso->name().toStdString();
    EXPECT_FALSE(r.ppdbtcamaComformePara->isVisible());
    EXPECT_FALSE(r.ppdbtcamaComformePara->stretches());
}

// Only conforms to is off, so the qualification cell stretches to the full layout's right edge:
// 197036 − 170742 = 26294 µm wide.
TEST(AjustarColunasDetalhe, WithoutConformsToTheQualificationReachesTheRightEdge) {
    TppRelatorioMapeamento r;
    R14Relatorio::AjustarColunasDetalhe(r, {true, true, true, false});
    EXPECT_EQ(r.ppreclblcamaHabilitacao->left(), 170742);
    EXPECT_EQ(r.ppreclblcamaHabilitacao->box().right(), 197036);
    EXPECT_EQ(r.ppreclblcamaComformePara->width(), 0);
    EXPECT_FALSE(r.ppdbtcamaComformePara->isVisible());
    EXPECT_FALSE(r.ppdbtcamaComformePara->stretches());
}

// The lot column would start 0.0104 inch left of the margin; the report keeps it at 0.
TEST(AjustarColunasDetalhe, WithoutChamberTheLotStartsAtTheMargin) {
    TppRelatorioMapeamento r;
    R14Relatorio::AjustarColunasDetalhe(r, {false, true, true, true});
    // Chamber is the only column off here.
    EXPECT_EQ(r.ppreclblcamaCamara->width(), 0);
    EXPECT_EQ(r.ppreclblcamaLote->left(), 0);
    // The caption keeps its 795 µm offset from the cell even when the cell is held at the margin.
    EXPECT_EQ(r.pplblcamaLote->left(), 795);
}

// Every horizontal position and visibility in the report, for comparing two layouts.
std::vector<std::string> geometria(TppRelatorioMapeamento& r) {
    // One line per element of every band, in band and element order, holding name, Left, Width and
    // visibility. Two reports compare equal only if every element matches.
    std::vector<std::string> linhas;
    for (const reportengine::Band* band : r.ppRelatorio.bands()) {
        for (const auto& element : band->elements()) {
            linhas.push_back(element->name().toStdString() + " " + std::to_string(element->left()) +
                             " " + std::to_string(element->width()) + " " +
                             (element->isVisible() ? "shown" : "hidden"));
        }
    }
    return linhas;
}

TEST(AjustarColunasDetalhe, ARunAfterARunWithOtherBoxesGivesTheSamePositionsAsAFirstRun) {
    // The four switch sets give 16 before/after pairs, including each set run twice in a row.
    const TColunasOpcionais casos[] = {
        {}, {false, false, false, false}, {true, false, true, false}, {false, true, false, true}};
    for (const TColunasOpcionais& antes : casos) {
        for (const TColunasOpcionais& agora : casos) {
            TppRelatorioMapeamento primeira;
            R14Relatorio::AjustarColunasDetalhe(primeira, agora);
            TppRelatorioMapeamento segunda;
            // The second report is first laid out with the earlier switches. Equal geometry
            // afterwards means nothing from that run carries into the next.
            R14Relatorio::AjustarColunasDetalhe(segunda, antes);
            R14Relatorio::AjustarColunasDetalhe(segunda, agora);
            EXPECT_EQ(geometria(segunda), geometria(primeira));
        }
    }
}

} // namespace

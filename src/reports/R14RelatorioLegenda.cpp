/*
 * Builds the whole legend sub-report in one pass: the title band with silver strips, quarter group
 * boxes and column headings; the detail band with a cell and a data field per numeric column; and
 * the summary band with a sum under each of them. Each group of elements comes from a local table
 * of references to member pointers, so one loop both creates each element and stores it in its
 * member for use after this returns. ppSubReportLegenda is dereferenced to reach its bands, so
 * CriarResumo, which creates it, has to run first.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

namespace {

// Silver grey for the two title strips; the fill ORs in a full alpha byte.
constexpr QRgb Prata = 0xc0c0c0;

// A column of numbers: design Left and Width of its text, its field, and whether a zero
// prints as nothing; weights print in the weight format.
struct Numero {
    // Element name, converted with fromLatin1 at creation.
    const char* nome;
    // Data field the detail text reads or the summary sum adds up.
    const char* campo;
    Micrometres left, width;
    // True for weight columns, which get FormatoPeso; piece counts keep the default format.
    bool peso;
    // True for the per-quarter columns; the classification totals print an actual zero.
    bool brancoNoZero;
};

// Templated so the same settings apply to both the detail DataText and the summary Calc; it
// returns its argument, so creation and setup fit in one expression.
template <class T> T* Numerico(T* texto, const Numero& n) {
    if (n.peso)
        texto->setDisplayFormat(FormatoPeso);
    texto->setBlankAtZero(n.brancoNoZero);
    return texto;
}

} // namespace

// ppChildReport1 over the legend record: a title with the quarter groups and the column
// headings, a line per qualification and classification result, the sums of the numbers.
// The widths of the numeric columns follow AjustarColunasLegenda; these are the design's.
void TppRelatorioMapeamento::CriarLegenda() {
    // Takes the three bands from the sub-report and keeps them in members; the rest of the
    // function works only through these.
    ppTitleBand1 = &ppSubReportLegenda->title();
    ppDetailBand2 = &ppSubReportLegenda->detail();
    ppSummaryBand2 = &ppSubReportLegenda->summary();

    Band& titulo = *ppTitleBand1;
    titulo.setHeight(16669);
    // Two overlapping silver strips, 0 to 5556 and 5292 to 10848, make one grey area behind the
    // title and the quarter group boxes.
    Retangulo(titulo, QStringLiteral("ppShape10"), {0, 0, 197644, 5556})
        ->setFill(0xff000000 | Prata);
    Retangulo(titulo, QStringLiteral("ppShape41"), {0, 5292, 197644, 5556})
        ->setFill(0xff000000 | Prata);
    Rotulo(titulo, QStringLiteral("ppLabel43"), QStringLiteral("Legenda"), Arial(10, "b"),
           HAlign::Left, {2117, 794, 17780, 4233});
    // Each row ties a box member and a label member to their names, texts and geometries; the
    // references let the loops below fill the members.
    const struct {
        Shape*& caixa;
        const char* nomeCaixa;
        Geometria geometriaCaixa;
        Label*& titulo;
        const char* nomeTitulo;
        QString texto;
        Geometria geometriaTitulo;
    } quartos[] = {
        {pprctLegTraseiro,
         "pprctLegTraseiro",
         {82550, 5292, 29104, 5292},
         pplblLegendaTraseiro,
         "pplblLegendaTraseiro",
         QStringLiteral("Traseiro"),
         {84136, 6350, 26468, 3704}},
        {pprctLegDianteiro,
         "pprctLegDianteiro",
         {111651, 5292, 28840, 5292},
         pplblLegendaDianteiro,
         "pplblLegendaDianteiro",
         QStringLiteral("Dianteiro"),
         {112978, 5820, 25665, 4233}},
        {pprctLegPA,
         "pprctLegPA",
         {140229, 5292, 28840, 5291},
         pplblLegendaPA,
         "pplblLegendaPA",
         QStringLiteral("Ponta de Agulha"),
         {142611, 6085, 25398, 4233}},
        {pprctLegTotalGeral,
         "pprctLegTotalGeral",
         {168805, 5292, 28574, 5291},
         pplblLegendaTotalGeral,
         "pplblLegendaTotalGeral",
         QStringLiteral("Total Geral"),
         {170921, 6085, 25664, 4233}},
    };
    // Outline-only boxes for the four quarter groups, placed edge to edge: Traseiro ends at 82550
    // + 29104 = 111654, three units past where Dianteiro starts at 111651.
    for (const auto& q : quartos) {
        q.caixa = Retangulo(titulo, QString::fromLatin1(q.nomeCaixa), q.geometriaCaixa);
        q.caixa->setNoFill();
    }
    for (const auto& q : quartos) {
        q.titulo = Rotulo(titulo, QString::fromLatin1(q.nomeTitulo), q.texto, Arial(9, "b"),
                          HAlign::Center, q.geometriaTitulo);
    }

    // Two shared heading texts that alternate over the eight numeric columns: pieces, then
    // weights, for each quarter group and for the total.
    const QString pecas = QStringLiteral("Peças");
    const QString pesos = QStringLiteral("Pesos (kg)");
    // Each row pairs a heading cell, given only Left and Width because all cells share the
    // header's top and height, with the label drawn in it.
    const struct {
        Shape*& celula;
        const char* nomeCelula;
        Micrometres leftCelula, widthCelula;
        Label*& legenda;
        const char* nomeLegenda;
        QString texto;
        Geometria geometriaLegenda;
    } colunas[] = {
        {ppreclblcamalegPecaTra,
         "ppreclblcamalegPecaTra",
         82815,
         12700,
         pplblcamalegPecaTra,
         "pplblcamalegPecaTra",
         pecas,
         {84136, 12173, 10588, 3704}},
        {ppreclblcamalegTraseiro,
         "ppreclblcamalegTraseiro",
         95250,
         16669,
         pplblcamalegTraseiro,
         "pplblcamalegTraseiro",
         pesos,
         {95250, 12171, 15346, 3175}},
        {ppreclblcamalegPecaDia,
         "ppreclblcamalegPecaDia",
         111654,
         12435,
         pplblcamalegPecaDia,
         "pplblcamalegPecaDia",
         pecas,
         {114036, 12171, 7937, 3704}},
        {ppreclblcamalegdianteiro,
         "ppreclblcamalegdianteiro",
         123825,
         16669,
         pplblcamalegDianteiro,
         "pplblcamalegDianteiro",
         pesos,
         {124884, 12172, 14817, 3175}},
        {ppreclblcamalegPecaAgulha,
         "ppreclblcamalegPecaAgulha",
         140229,
         12435,
         pplblcamalegPecaAgulha,
         "pplblcamalegPecaAgulha",
         pecas,
         {142611, 12171, 7937, 3704}},
        {ppreclblcamalegAgulha,
         "ppreclblcamalegAgulha",
         152400,
         16669,
         pplblcamalegAgulha,
         "pplblcamalegAgulha",
         pesos,
         {153459, 12172, 14817, 3175}},
        {ppreclblcamalegPecasTotal,
         "ppreclblcamalegPecasTotal",
         168805,
         12435,
         pplblcamalegPesoTotal,
         "pplblcamalegPesoTotal",
         pecas,
         {170921, 12171, 7938, 3704}},
        {ppreclblcamalegGeral,
         "ppreclblcamalegGeral",
         180975,
         16404,
         pplblcamalegTotal,
         "pplblcamalegTotal",
         pesos,
         {181769, 12172, 14817, 3175}},
    };
    // The header row runs from 10583 to 10583 + 6085 = 16668, inside the 16669 title band.
    constexpr Micrometres topoCabecalho = 10583;
    constexpr Micrometres alturaCabecalho = 6085;
    // Cells for the qualification and status headings; ppShape6 starts at 65088, the same x as the
    // detail band's divider ppLine26, so the columns line up.
    Retangulo(titulo, QStringLiteral("ppShape8"), {0, topoCabecalho, 65352, alturaCabecalho});
    Retangulo(titulo, QStringLiteral("ppShape6"), {65088, topoCabecalho, 17992, alturaCabecalho});
    for (const auto& c : colunas) {
        c.celula = Retangulo(titulo, QString::fromLatin1(c.nomeCelula),
                             {c.leftCelula, topoCabecalho, c.widthCelula, alturaCabecalho});
    }
    // Heading texts sit within their cells: Habilitação spans 1588 to 63236 inside ppShape8, and
    // Status spans 67203 to 80431 inside ppShape6.
    Rotulo(titulo, QStringLiteral("ppLabel22"), QStringLiteral("Habilitação"), Arial(8),
           HAlign::Left, {1588, 12172, 61648, 3260});
    Rotulo(titulo, QStringLiteral("ppLabel54"), QStringLiteral("Status"), Arial(8), HAlign::Center,
           {67203, 12172, 13228, 3703});
    for (const auto& c : colunas) {
        c.legenda = Rotulo(titulo, QString::fromLatin1(c.nomeLegenda), c.texto, Arial(8),
                           HAlign::Center, c.geometriaLegenda);
    }

    // The detail band is fixed at 4763, and every cell below takes that height.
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
    // One bordered cell per numeric column, with its Left and Width from the table and its height
    // the band's.
    for (const auto& c : celulasDetalhe) {
        c.celula =
            Retangulo(detalhe, QString::fromLatin1(c.nome), {c.left, 0, c.width, detalhe.height()});
    }
    // The qualification and status cell covers the traseiro pieces cell's left border.
    Retangulo(detalhe, QStringLiteral("ppShape23"), {0, 0, 83079, detalhe.height()});
    // Divider between the qualification and status texts, at the same x as the header's ppShape6.
    Linha(detalhe, QStringLiteral("ppLine26"), LineElement::Edge::Left, {65088, 265, 1852, 4498});
    Campo(detalhe, QStringLiteral("ppDBText18"), QStringLiteral("DESCRICAO_DESTINO"), Arial(8),
          HAlign::Left, {1588, 795, 61648, 3440});
    Campo(detalhe, QStringLiteral("ppDBText29"), QStringLiteral("RESULTADO_CLASSIFICACAO"),
          Arial(8), HAlign::Center, {67203, 265, 13228, 4233});
    // Each row carries a Numero plus a top. Every text is 3175 high, so at a top of 794 it ends at
    // 3969, inside the 4763 band; the Peso traseiro row uses 790.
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
    // Campo creates the field, then Numerico applies the weight format and the blank-at-zero
    // choice before the pointer is stored.
    for (const auto& t : textosDetalhe) {
        const Numero& n = t.numero;
        t.texto = Numerico(Campo(detalhe, QString::fromLatin1(n.nome), QString::fromLatin1(n.campo),
                                 Arial(8), HAlign::Center, {n.left, t.topo, n.width, 3175}),
                           n);
    }

    // Summary band of 6350 with an outer box, ppShape5, and one cell per numeric column.
    Band& resumo = *ppSummaryBand2;
    resumo.setHeight(6350);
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
    // Cells follow the detail columns; the total weight cell, for example, runs from 180710 to
    // 180710 + 17199 = 197909.
    for (const auto& c : celulasResumo) {
        c.celula =
            Retangulo(resumo, QString::fromLatin1(c.nome), {c.left, 0, c.width, resumo.height()});
    }
    // Each entry names the same field as the matching detail text.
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
    // Sums sit at a top of 1588 and are 3175 high, ending at 4763 within the 6350 band; Numerico
    // gives them the same format and zero rule as the lines.
    for (const auto& s : somas) {
        const Numero& n = s.numero;
        s.soma = Numerico(Soma(resumo, QString::fromLatin1(n.nome), QString::fromLatin1(n.campo),
                               nullptr, Arial(8), HAlign::Center, {n.left, 1588, n.width, 3175}),
                          n);
    }
}

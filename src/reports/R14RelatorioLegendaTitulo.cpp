/*
 * Builds the legend sub-report's title band: two silver strips with the "Legenda" caption, four
 * outlined quarter group boxes with their titles, and a header row of cells and labels for the
 * qualification, status and eight numeric columns. Tables of member references let each loop
 * create an element and keep it in its member. ppSubReportLegenda is dereferenced without a check,
 * so it has to exist first.
 */
#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

namespace {

// Silver grey for the strips; 0xff000000 is ORed in to make the fill opaque.
constexpr QRgb Prata = 0xc0c0c0;

} // namespace

// The legend's title band: "Legenda", the quarter groups and the column headings. The widths
// of the numeric headings follow AjustarColunasLegenda; these are the design's.
void TppRelatorioMapeamento::CriarTituloLegenda() {
    // Only the title band is taken from the sub-report here.
    ppTitleBand1 = &ppSubReportLegenda->title();

    Band& titulo = *ppTitleBand1;
    // 16669 holds the strips, which reach 10848, and the header row, from 10583 to 16668.
    titulo.setHeight(16669);
    // The strips, 0 to 5556 and 5292 to 10848, overlap by 264, so no gap shows in the grey.
    Retangulo(titulo, QStringLiteral("ppShape10"), {0, 0, 197644, 5556})
        ->setFill(0xff000000 | Prata);
    Retangulo(titulo, QStringLiteral("ppShape41"), {0, 5292, 197644, 5556})
        ->setFill(0xff000000 | Prata);
    Rotulo(titulo, QStringLiteral("ppLabel43"), QStringLiteral("Legenda"), Arial(10, "b"),
           HAlign::Left, {2117, 794, 17780, 4233});
    // Each quarter group gets a box and a centred bold label, and both pointers land in members
    // through the references.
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
    // Boxes are outline only and lie side by side, from 82550 out to 168805 + 28574 = 197379.
    for (const auto& q : quartos) {
        q.caixa = Retangulo(titulo, QString::fromLatin1(q.nomeCaixa), q.geometriaCaixa);
        q.caixa->setNoFill();
    }
    // Labels go inside their boxes; Traseiro's label, for example, runs from 84136 to 110604
    // within its box, which ends at 111654.
    for (const auto& q : quartos) {
        q.titulo = Rotulo(titulo, QString::fromLatin1(q.nomeTitulo), q.texto, Arial(9, "b"),
                          HAlign::Center, q.geometriaTitulo);
    }

    // Each quarter group has a pieces column followed by a weights column.
    const QString pecas = QStringLiteral("Peças");
    const QString pesos = QStringLiteral("Pesos (kg)");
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
    // Header cells share this top and height, ending at 16668.
    constexpr Micrometres topoCabecalho = 10583;
    constexpr Micrometres alturaCabecalho = 6085;
    // Plain cells for the Habilitação and Status headings, which have no member of their own.
    Retangulo(titulo, QStringLiteral("ppShape8"), {0, topoCabecalho, 65352, alturaCabecalho});
    Retangulo(titulo, QStringLiteral("ppShape6"), {65088, topoCabecalho, 17992, alturaCabecalho});
    // Numeric heading cells from the table; the first, 82815 to 95515, overlaps the next, which
    // starts at 95250, by 265.
    for (const auto& c : colunas) {
        c.celula = Retangulo(titulo, QString::fromLatin1(c.nomeCelula),
                             {c.leftCelula, topoCabecalho, c.widthCelula, alturaCabecalho});
    }
    // Fixed headings with no member, so they cannot be reached after this function returns.
    Rotulo(titulo, QStringLiteral("ppLabel22"), QStringLiteral("Habilitação"), Arial(8),
           HAlign::Left, {1588, 12172, 61648, 3260});
    Rotulo(titulo, QStringLiteral("ppLabel54"), QStringLiteral("Status"), Arial(8), HAlign::Center,
           {67203, 12172, 13228, 3703});
    // Labels are added after all cells, each at its own geometry inside its cell.
    for (const auto& c : colunas) {
        c.legenda = Rotulo(titulo, QString::fromLatin1(c.nomeLegenda), c.texto, Arial(8),
                           HAlign::Center, c.geometriaLegenda);
    }
}

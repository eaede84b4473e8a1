#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

// At the foot of every page: the software, the user, the emission date-time (only when the
// company asks for it) and the page number with the page count.
void TppRelatorioMapeamento::CriarRodapePagina() {
    Band& band = *ppFooterBand1;
    band.setHeight(3704);
    Linha(band, QStringLiteral("ppLine1"), LineElement::Edge::Top,
          {0, 0, band.width(), band.height()});
    // Printed whole: in Arial's own widths the name is 0.4 mm wider than its design box.
    Rotulo(band, QStringLiteral("ppLabel2"), QStringLiteral("PALVENOR Software"), Arial(8),
           HAlign::Left, {0, 445, 26374, 3260})
        ->setAutoSize(true);

    // "N/M", growing to the left of its right edge: the engine's longer "Página N de M"
    // would run into the emission date-time from the first page on.
    auto* pagina = band.add<SystemVariable>(QStringLiteral("ppSystemVariable3"));
    pagina->setGeometry(176477, 529, 11113, 3175);
    pagina->setFont(Arial(8));
    pagina->setAlignment(HAlign::Right);
    pagina->setAutoSize(true);
    pagina->setVariable(SystemVariable::Variable::PageSlashCount);

    ppSystemVariable1 = band.add<SystemVariable>(QStringLiteral("ppSystemVariable1"));
    ppSystemVariable1->setGeometry(148696, 445, 22013, 3260);
    ppSystemVariable1->setFont(Arial(8));
    ppSystemVariable1->setVariable(SystemVariable::Variable::PrintDateTime);
    ppSystemVariable1->setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:mm"));
    ppLabel3 = Rotulo(band, QStringLiteral("ppLabel3"), QStringLiteral("Emissão:"), Arial(8),
                      HAlign::Right, {136261, 445, 11769, 3260});
    Rotulo(band, QStringLiteral("ppLabel4"), QStringLiteral("Usuário:"), Arial(8), HAlign::Right,
           {54504, 445, 10541, 3260});
    Campo(band, QStringLiteral("ppDBText4"), QStringLiteral("USUARIO"), Arial(8), HAlign::Left,
          {65881, 529, 46038, 3175});
}

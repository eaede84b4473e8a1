#pragma once

#include "reportengine/model/Calc.h"
#include "reportengine/model/LineElement.h"
#include "reportengine/model/Region.h"
#include "reportengine/model/Shape.h"
#include "reportengine/model/TextElement.h"

// Small helpers that place the design's elements on a band, geometry in thousandths of a
// millimetre as the design fixes it (Left from the left margin, Top from the band's top).
namespace R14Elementos {

using reportengine::Band;
using reportengine::HAlign;
using reportengine::Micrometres;

struct Geometria {
    Micrometres left, top, width, height;
};

// Arial, black; style "b" bold, "i" italic, "bi" both.
reportengine::FontDefinition Arial(double points, const char* style = "");

reportengine::Label* Rotulo(Band& band, const QString& name, const QString& caption,
                            const reportengine::FontDefinition& font, HAlign align,
                            const Geometria& geometria);
reportengine::DataText* Campo(Band& band, const QString& name, const QString& field,
                              const reportengine::FontDefinition& font, HAlign align,
                              const Geometria& geometria);
// A count of the detail records (tied to the slaughter sequence) or a sum of a field,
// restarting with `group` or, without one, running over the whole report.
reportengine::Calc* Contagem(Band& band, const QString& name, const reportengine::Group* group,
                             const reportengine::FontDefinition& font, HAlign align,
                             const Geometria& geometria);
reportengine::Calc* Soma(Band& band, const QString& name, const QString& field,
                         const reportengine::Group* group, const reportengine::FontDefinition& font,
                         HAlign align, const Geometria& geometria);
// A white rectangle with a thin black border.
reportengine::Shape* Retangulo(Band& band, const QString& name, const Geometria& geometria);
// A filled rectangle without border (fill as 0xRRGGBB).
reportengine::Shape* Faixa(Band& band, const QString& name, QRgb fill, const Geometria& geometria);
// One edge of the box, 0.75 point unless given.
reportengine::LineElement* Linha(Band& band, const QString& name,
                                 reportengine::LineElement::Edge edge, const Geometria& geometria,
                                 double points = 0.75);
reportengine::Region* Regiao(Band& band, const QString& name, const Geometria& geometria);

// Weights: thousands separated, three decimals, a leading minus for negative values.
inline constexpr QLatin1StringView FormatoPeso{"#,0.000;-#,0.000"};

} // namespace R14Elementos

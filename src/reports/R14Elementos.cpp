/*
 * Creates and places report elements on a band. Each helper adds one element by name through
 * Band::add, sets its geometry from a Geometria and then sets its own properties. Texto holds the
 * steps shared by the text kinds; Rotulo, Campo, Contagem and Soma build on it, and Faixa builds
 * on Retangulo.
 */
#include "R14Elementos.h"

#include "reportengine/model/Band.h"

namespace R14Elementos {

using namespace reportengine;

namespace {

// Shared by every text helper; T must be an element kind with setters for geometry, font and
// alignment.
template <class T>
T* Texto(Band& band, const QString& name, const FontDefinition& font, HAlign align,
         const Geometria& geometria) {
    T* text = band.add<T>(name);
    text->setGeometry(geometria.left, geometria.top, geometria.width, geometria.height);
    text->setFont(font);
    text->setAlignment(align);
    return text;
}

} // namespace

// Bold and italic test for 'b' and 'i' anywhere in style, so "ib" equals "bi" and any other
// letters are ignored.
FontDefinition Arial(double points, const char* style) {
    const QLatin1StringView letters(style);
    return {QStringLiteral("Arial"), points, letters.contains(u'b'), letters.contains(u'i')};
}

Label* Rotulo(Band& band, const QString& name, const QString& caption, const FontDefinition& font,
              HAlign align, const Geometria& geometria) {
    auto* label = Texto<Label>(band, name, font, align, geometria);
    label->setCaption(caption);
    return label;
}

DataText* Campo(Band& band, const QString& name, const QString& field, const FontDefinition& font,
                HAlign align, const Geometria& geometria) {
    auto* text = Texto<DataText>(band, name, font, align, geometria);
    text->setDataField(field);
    return text;
}

// Counts SEQUENCIA_ABATE values; a null group is passed on unchanged to setResetGroup.
Calc* Contagem(Band& band, const QString& name, const Group* group, const FontDefinition& font,
               HAlign align, const Geometria& geometria) {
    auto* count = Texto<Calc>(band, name, font, align, geometria);
    count->setFunction(Calc::Function::Count);
    count->setDataField(QStringLiteral("SEQUENCIA_ABATE"));
    count->setResetGroup(group);
    return count;
}

Calc* Soma(Band& band, const QString& name, const QString& field, const Group* group,
           const FontDefinition& font, HAlign align, const Geometria& geometria) {
    auto* sum = Texto<Calc>(band, name, font, align, geometria);
    sum->setFunction(Calc::Function::Sum);
    sum->setDataField(field);
    sum->setResetGroup(group);
    return sum;
}

Shape* Retangulo(Band& band, const QString& name, const Geometria& geometria) {
    auto* shape = band.add<Shape>(name);
    shape->setGeometry(geometria.left, geometria.top, geometria.width, geometria.height);
    return shape;
}

// OR-ing with 0xff000000 makes the alpha byte opaque, so 0x336699 becomes 0xff336699 whatever top
// byte the caller passed.
Shape* Faixa(Band& band, const QString& name, QRgb fill, const Geometria& geometria) {
    auto* shape = Retangulo(band, name, geometria);
    shape->setFill(0xff000000 | fill);
    shape->setNoBorder();
    return shape;
}

// edge chooses which side of the box the line is drawn on, and points sets the line weight.
LineElement* Linha(Band& band, const QString& name, LineElement::Edge edge,
                   const Geometria& geometria, double points) {
    auto* line = band.add<LineElement>(name);
    line->setGeometry(geometria.left, geometria.top, geometria.width, geometria.height);
    line->setEdge(edge);
    line->setWeightPoints(points);
    return line;
}

Region* Regiao(Band& band, const QString& name, const Geometria& geometria) {
    auto* region = band.add<Region>(name);
    region->setGeometry(geometria.left, geometria.top, geometria.width, geometria.height);
    return region;
}

} // namespace R14Elementos

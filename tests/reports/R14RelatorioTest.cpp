/*
 * Gathers every element of the report held by TppRelatorioMapeamento, including those inside
 * sub-reports. It then checks that each element has a non-empty name, that no two names match once
 * lower-cased, and that findElement given that name returns the very same element. It also
 * confirms two named members against findElement.
 */
#include "reports/R14Relatorio.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using reportengine::Band;
using reportengine::Element;
using reportengine::SubReport;

// Depth-first and in band order: each element is appended before the title, detail and summary
// bands of a sub-report it opens, so nested elements are checked like top-level ones.
void colher(const Band& band, std::vector<const Element*>& elementos) {
    for (const auto& element : band.elements()) {
        elementos.push_back(element.get());
        if (element->kind() == Element::Kind::SubReport) {
            const auto& sub = static_cast<const SubReport&>(*element);
            for (const Band* child : {&sub.title(), &sub.detail(), &sub.summary()})
                colher(*child, elementos);
        }
    }
}

// The window, the run and the handlers reach elements by their design names.
TEST(TppRelatorioMapeamento, EveryElementAnswersToItsOwnDesignName) {
    TppRelatorioMapeamento r;
    std::vector<const Element*> elementos;
    for (const Band* band : r.ppRelatorio.bands())
        colher(*band, elementos);
    QSet<QString> nomes;
    for (const Element* element : elementos) {
        EXPECT_FALSE(element->name().isEmpty());
        // Names are stored lower-cased, so two names that differ only in letter case count as a
        // clash.
        EXPECT_FALSE(nomes.contains(element->name().toLower())) << element->name().toStdString();
        nomes.insert(element->name().toLower());
        EXPECT_EQ(r.ppRelatorio.findElement(element->name()), element)
            << element->name().toStdString();
    }
    EXPECT_EQ(r.ppRelatorio.findElement(QStringLiteral("ppMemoObservacao")), r.ppMemoObservacao);
    EXPECT_EQ(r.ppRelatorio.findElement(QStringLiteral("ppcaclcamalegAgulha")),
              r.ppcaclcamalegAgulha);
}

} // namespace

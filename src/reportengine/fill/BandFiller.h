#pragma once

#include "BandLayout.h"
#include "FillContext.h"
#include "Fragment.h"

namespace reportengine {

class Element;
class TextElement;

// Prints one instance of a band for the current record into a fragment: runs the band's
// before-print event, measures and wraps texts, lets stretching memos and sub-reports
// grow, and lays the elements out.
class BandFiller {
public:
    explicit BandFiller(FillContext& context) : m_context(context) {}

    // An invisible band (also one made invisible by its event) prints nothing, height 0.
    void fill(const Band& band, Fragment& out);

private:
    void prepareText(std::size_t i, const TextElement& element);
    void addPrimitive(std::size_t i, const Element& element, const Box& box, Fragment& out);
    void addText(std::size_t i, const TextElement& element, const Box& box, Fragment& out);

    FillContext& m_context;
    std::vector<BandLayout::Item> m_items;
    // Texts of the last instance filled: a value equal to the previous record's shares
    // its storage with it, which keeps a long report's page model small.
    const Band* m_lastBand = nullptr;
    std::vector<QString> m_texts;
    std::vector<std::uint16_t> m_fonts;
    std::vector<Fragment> m_subReports;
};

} // namespace reportengine

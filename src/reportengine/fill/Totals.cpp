/*
 * Keeps one running value per Calc element, in the order collect meets them: accumulate adds each
 * detail record (1 for Count, the data field's number otherwise), reset zeroes those tied to a
 * group, and value reads one through the pointer index.
 */
#include "Totals.h"

#include "reportengine/data/DataCursor.h"

namespace reportengine {

void Totals::collect(const Band& band) {
    for (const auto& element : band.elements()) {
        if (element->kind() != Element::Kind::Calc)
            continue;
        const auto* calc = static_cast<const Calc*>(element.get());
        // The index is the Calc's slot in m_calcs and m_values, which always grow together.
        m_index.insert(calc, m_calcs.size());
        m_calcs.push_back(calc);
        m_values.push_back(0);
    }
}

void Totals::accumulate(const DataCursor& cursor) {
    for (std::size_t i = 0; i < m_calcs.size(); ++i) {
        const Calc* calc = m_calcs[i];
        if (calc->function() == Calc::Function::Count)
            m_values[i] += 1;
        else
            m_values[i] += cursor.value(calc->dataField()).toDouble();
    }
}

void Totals::reset(const Group* group) {
    for (std::size_t i = 0; i < m_calcs.size(); ++i) {
        if (m_calcs[i]->resetGroup() == group)
            m_values[i] = 0;
    }
}

double Totals::value(const Calc& calc) const {
    auto found = m_index.constFind(&calc);
    // A Calc that was never collected reads as 0.
    return found == m_index.constEnd() ? 0 : m_values[*found];
}

} // namespace reportengine

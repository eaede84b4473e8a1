#include "DemoSlaughter.h"

#include "DemoCarcass.h"
#include "DemoRandom.h"
#include "DemoTables.h"

#include <algorithm>

namespace erpdb::demo {

namespace {

constexpr int carcassesPerRail = 30;

} // namespace

SlaughterFloor::SlaughterFloor(DemoTables& tables, DemoRandom& random, CarcassWriter& carcasses)
    : m_tables(tables), m_random(random), m_carcasses(carcasses) {}

void SlaughterFloor::slaughter(const DemoCompany& company, QDate day, int dayIndex, int head,
                               ColdStore& store) {
    int sequence = 0;
    while (sequence < head) {
        const int lotSize = std::min(head - sequence, m_random.between(15, 40));
        const qint64 lot = m_tables.loteAbate.nextId();
        const qint64 destination = lotDestination();
        m_tables.loteAbate.insert({lot, ++m_lotsOfCompany[company.code], destination});
        for (int animal = 0; animal < lotSize; ++animal)
            writeAnimal(company, day, dayIndex, lot, destination, ++sequence, store);
    }
}

// Most cattle is bought for China and Europe; the rest for Chile, the home market and the
// general export list.
qint64 SlaughterFloor::lotDestination() {
    const double draw = m_random.unit();
    if (draw < 0.25)
        return destination::uniaoEuropeia;
    if (draw < 0.60)
        return destination::china;
    if (draw < 0.70)
        return destination::chile;
    if (draw < 0.95)
        return destination::mercadoInterno;
    return destination::listaGeral;
}

void SlaughterFloor::writeAnimal(const DemoCompany& company, QDate day, int dayIndex, qint64 lot,
                                 qint64 destination, int sequence, ColdStore& store) {
    Carcass carcass;
    carcass.company = company.code;
    carcass.lot = lot;
    carcass.lotDestination = destination;
    carcass.sequence = sequence;
    carcass.slaughterDay = day;
    // Europe takes only animals with their identification document.
    carcass.hasDia = destination == destination::uniaoEuropeia || m_random.chance(0.7);
    const double grading = m_random.unit();
    if (grading < 0.07) {
        // One side lost its qualification (bruise, contamination) and goes to the home market.
        carcass.classification = "DB";
        (m_random.chance(0.5) ? carcass.finalDestinationA : carcass.finalDestinationB) =
            destination::mercadoInterno;
    } else if (grading < 0.12) {
        carcass.classification = "DC";
        carcass.finalDestinationA = destination::mercadoInterno;
        carcass.finalDestinationB = destination::mercadoInterno;
    }
    // The third carcass of the first day, and a few others, never reached a chamber rail.
    const bool hung = !(dayIndex == 0 && sequence == 3) && !m_random.chance(0.003);
    if (hung) {
        const auto rail = std::size_t((sequence - 1) / carcassesPerRail) % company.rails.size();
        carcass.railA = company.rails[rail];
        if (m_random.chance(0.1))
            carcass.railB = company.rails[(rail + 1) % company.rails.size()];
    }
    const qint64 record = m_carcasses.writeRecord(carcass);
    // Quarters chill for a day or two before they are loaded.
    m_carcasses.writeQuarters(record, carcass, dayIndex + (m_random.chance(0.7) ? 1 : 2), store);
}

} // namespace erpdb::demo

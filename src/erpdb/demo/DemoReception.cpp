#include "DemoReception.h"

#include "DemoCarcass.h"
#include "DemoRandom.h"
#include "DemoTables.h"

#include <optional>

namespace erpdb::demo {

ReceivingDock::ReceivingDock(DemoTables& tables, DemoRandom& random, CarcassWriter& carcasses)
    : m_tables(tables), m_random(random), m_carcasses(carcasses) {}

void ReceivingDock::receive(const DemoCompany& company, QDate day, int dayIndex, int carcasses,
                            ColdStore& store) {
    const qint64 reception = m_tables.recepcaoProduto.nextId();
    // Every other reception comes without a destination: its quarters keep the one their
    // entry lots were taken in with, the home market.
    const std::optional<qint64> destination =
        reception % 2 == 0 ? std::optional<qint64>(destination::china) : std::nullopt;
    m_tables.recepcaoProduto.insert({reception, destination});
    for (int received = 0; received < carcasses; ++received) {
        Carcass carcass;
        carcass.company = company.code;
        carcass.lotDestination = destination.value_or(destination::mercadoInterno);
        carcass.sequence = m_random.between(1, 900);
        carcass.slaughterDay = day.addDays(-1);
        // One carcass in three comes without its identification document, only its ear tag.
        carcass.hasDia = received % 3 != 0;
        carcass.railA = company.rails[m_random.between(0, int(company.rails.size()) - 1)];
        const qint64 record = m_carcasses.writeRecord(carcass);
        m_carcasses.writeQuarters(record, carcass, dayIndex + 1, store, reception);
    }
}

} // namespace erpdb::demo

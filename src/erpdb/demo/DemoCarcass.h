#pragma once

#include "DemoCatalog.h"
#include "DemoStock.h"

#include <QDate>
#include <QString>
#include <optional>

namespace erpdb::demo {

class DemoRandom;
struct DemoTables;

// One slaughtered animal as its slaughter record keeps it.
struct Carcass {
    int company = 0;
    std::optional<qint64> lot; // received carcasses have none
    qint64 lotDestination = destination::mercadoInterno;
    int sequence = 0;
    QDate slaughterDay;
    bool hasDia = false; // animal identification document
    const char* classification = "AP";
    std::optional<qint64> finalDestinationA;
    std::optional<qint64> finalDestinationB;
    std::optional<qint64> railA; // no rail: the carcass was never hung in a chamber
    std::optional<qint64> railB;
    // The qualification each side ends up with, as the report resolves it.
    qint64 destinationA() const;
    qint64 destinationB() const;
};

// Writes slaughter records, their sides' conformity and the quarters cut from each side.
class CarcassWriter {
public:
    CarcassWriter(DemoTables& tables, const DemoCatalog& catalog, DemoRandom& random);

    qint64 writeRecord(const Carcass& carcass);
    // Both sides' quarters of a record; a received carcass names the reception it came in.
    void writeQuarters(qint64 record, const Carcass& carcass, int loadingDay, ColdStore& store,
                       std::optional<qint64> reception = std::nullopt);

private:
    void writeConformity(qint64 record, const char* side, qint64 sideDestination);
    StockQuarter writeQuarter(qint64 record, int side, Cut cut, double sideWeight,
                              qint64 sideDestination, std::optional<qint64> reception);

    DemoTables& m_tables;
    const DemoCatalog& m_catalog;
    DemoRandom& m_random;
};

} // namespace erpdb::demo

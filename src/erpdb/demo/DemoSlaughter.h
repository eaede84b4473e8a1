#pragma once

#include <QDate>
#include <map>

namespace erpdb::demo {

class CarcassWriter;
class ColdStore;
class DemoRandom;
struct DemoCompany;
struct DemoTables;

// One company's kill of one day: the cattle arrive in lots, each animal gets its record,
// its sides are hung on the chamber rails and quartered, and the quarters wait in the cold
// store for the day they are loaded.
class SlaughterFloor {
public:
    SlaughterFloor(DemoTables& tables, DemoRandom& random, CarcassWriter& carcasses);

    void slaughter(const DemoCompany& company, QDate day, int dayIndex, int head, ColdStore& store);

private:
    qint64 lotDestination();
    void writeAnimal(const DemoCompany& company, QDate day, int dayIndex, qint64 lot,
                     qint64 destination, int sequence, ColdStore& store);

    DemoTables& m_tables;
    DemoRandom& m_random;
    CarcassWriter& m_carcasses;
    std::map<int, int> m_lotsOfCompany; // lots are numbered on from day to day
};

} // namespace erpdb::demo

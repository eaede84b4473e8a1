#pragma once

#include <QDate>

namespace erpdb::demo {

class CarcassWriter;
class ColdStore;
class DemoRandom;
struct DemoCompany;
struct DemoTables;

// Quarters bought from the partner establishment: a reception with its destination, an item
// per quarter carrying the sender's inspection number, and slaughter records without a lot
// of this plant. They are loaded the day after they arrive.
class ReceivingDock {
public:
    ReceivingDock(DemoTables& tables, DemoRandom& random, CarcassWriter& carcasses);

    void receive(const DemoCompany& company, QDate day, int dayIndex, int carcasses,
                 ColdStore& store);

private:
    DemoTables& m_tables;
    DemoRandom& m_random;
    CarcassWriter& m_carcasses;
};

} // namespace erpdb::demo

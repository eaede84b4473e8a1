#pragma once

#include "dbaccess/DataType.h"

#include <QLatin1StringView>
#include <span>

namespace R14Records {

// One field of a record that the report's bands read from a query: its name, its type and,
// for text, its length in characters (0 where the legend leaves it open).
struct RecordField {
    QLatin1StringView name;
    dbaccess::DataType type;
    int size = 0;
};

// The report record of ppBDEPipeline1: the columns of Q_Relatorio, positions 0 to 31.
std::span<const RecordField> Relatorio();
// The legend record of ppBDEPipeline2: the columns of Q_Legenda. Counts and kilograms are
// plain numbers.
std::span<const RecordField> Legenda();

} // namespace R14Records

#pragma once

#include "dbaccess/DataSet.h"

#include <QString>

// The benchmark's shipped quarters, read from the peers' CSV (a header line, comma
// separated, never quoted) into an in-memory dataset, as a report query would leave them.
namespace bench {

class CsvDataSet : public dbaccess::DataSet {
public:
    // Throws std::runtime_error when the file cannot be read.
    explicit CsvDataSet(const QString& path);
};

} // namespace bench

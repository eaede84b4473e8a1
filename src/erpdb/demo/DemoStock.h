#pragma once

#include <QtGlobal>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace erpdb::demo {

// Box labels carry the number of the entry lot that first took the piece into stock.
inline qint64 boxNumberOf(qint64 firstEntryLot) {
    return 1000000 + firstEntryLot;
}

// The plant's scales weigh to the hundred grams.
inline double toScale(double kilograms) {
    return std::round(kilograms * 10) / 10;
}

// A quarter hanging in a chilling chamber, waiting to be loaded.
struct StockQuarter {
    qint64 box = 0; // box number of its own entry lot, carried by the shipped entry lot
    qint64 product = 0;
    double weight = 0;      // at entry, in kilograms
    qint64 destination = 0; // the qualification its side ended up with
    std::optional<int> sif; // the sending establishment, for quarters received from another
};

// The quarters of one company's chambers, by the day they are due to be loaded.
class ColdStore {
public:
    void add(int loadingDay, const StockQuarter& quarter) {
        m_byLoadingDay[loadingDay].push_back(quarter);
    }
    std::vector<StockQuarter> take(int loadingDay) {
        const auto due = m_byLoadingDay.find(loadingDay);
        if (due == m_byLoadingDay.end())
            return {};
        std::vector<StockQuarter> quarters = std::move(due->second);
        m_byLoadingDay.erase(due);
        return quarters;
    }

private:
    std::map<int, std::vector<StockQuarter>> m_byLoadingDay;
};

} // namespace erpdb::demo

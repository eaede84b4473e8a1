#pragma once

#include <QtGlobal>
#include <cstddef>

namespace erpdb::demo {

// The plant's only source of chance: splitmix64, so that one seed always yields the same
// plant on every machine and every run.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed) : m_state(seed) {}

    quint64 next();
    // A whole number from low to high, both included.
    int between(int low, int high);
    // A number in [0, 1).
    double unit();
    bool chance(double probability) { return unit() < probability; }
    // Around mean, within mean ± spread, more often near the mean (sum of three draws).
    double around(double mean, double spread);
    // An element of a non-empty array.
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[between(0, int(N) - 1)];
    }

private:
    quint64 m_state;
};

} // namespace erpdb::demo

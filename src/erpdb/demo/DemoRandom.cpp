/*
 * Steps a single 64-bit state with splitmix64 and derives ranges, fractions and bell-shaped values
 * from it. Each draw depends only on the seed and the draws before it.
 */
#include "DemoRandom.h"

namespace erpdb::demo {

quint64 DemoRandom::next() {
    quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int DemoRandom::between(int low, int high) {
    const quint64 span = quint64(qint64(high) - qint64(low) + 1);
    return int(qint64(low) + qint64(next() % span));
}

double DemoRandom::unit() {
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double DemoRandom::around(double mean, double spread) {
    // Three draws sum to [0, 3). Dividing by 1.5 gives [0, 2), and subtracting 1 gives [-1, 1).
    const double bell = (unit() + unit() + unit()) / 1.5 - 1.0;
    return mean + spread * bell;
}

} // namespace erpdb::demo

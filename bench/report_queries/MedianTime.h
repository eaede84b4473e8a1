#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <vector>

// Medians, in milliseconds, of the processor time and of the wall time of several runs. The
// processor time is what the comparison uses: the bench machine's two cores are shared with
// other work, which stretches wall times at random.
struct MedianTimes {
    double cpu = 0;
    double wall = 0;
};

namespace median_time_detail {

inline double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace median_time_detail

template <typename Work> MedianTimes medianTimes(int runs, Work&& work) {
    using namespace median_time_detail;
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuMilliseconds();
        work();
        cpu.push_back(processCpuMilliseconds() - cpuStart);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {median(cpu), median(wall)};
}

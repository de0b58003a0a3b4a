#pragma once

#include <QElapsedTimer>

#include <algorithm>

// How the benchmarks time their work.

namespace bench {

template <typename Times> double Median(Times times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <typename Work> double Milliseconds(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace bench

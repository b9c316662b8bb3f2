// The best of several runs, in milliseconds: the figure least disturbed by
// whatever else the machine was doing.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

namespace bench {

inline double BestMilliseconds(int runs, const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto started = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace bench

/*
 * Turns a timer's recorded tick moments into error figures. tickStatistics compares each gap
 * between consecutive ticks with the interval, sorts the absolute differences, and reads the
 * median and 99th percentile through percentile. printTickStatistics refuses fewer than two ticks
 * before calling it, because tickStatistics indexes the error list and the tick list without
 * checking that they hold anything.
 */
#include "tools/bench/TickStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The nearest-rank percentile of sorted values.
double percentile(const std::vector<double>& sorted, double share) {
    // The rank is ceil(share × n) and is clamped to at least 1 before taking 1 off for the index.
    // With 10 errors, share 0.5 gives rank 5 (index 4) and share 0.99 gives rank 10, since
    // ceil(9.9) is 10.
    const auto rank = static_cast<std::size_t>(std::ceil(share * double(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace

TickStatistics tickStatistics(std::int32_t interval, const TickTimes& ticks) {
    std::vector<double> errors;
    errors.reserve(ticks.size());
    // Starting at 1 means n ticks give n − 1 periods, each measured back to the previous tick.
    for (std::size_t tick = 1; tick < ticks.size(); ++tick) {
        const double period = Milliseconds(ticks[tick] - ticks[tick - 1]).count();
        errors.push_back(std::abs(period - interval));
    }
    std::sort(errors.begin(), errors.end());

    TickStatistics statistics;
    statistics.ticks = ticks.size();
    statistics.medianError = percentile(errors, 0.5);
    statistics.p99Error = percentile(errors, 0.99);
    statistics.maxError = errors.back();
    const double span = Milliseconds(ticks.back() - ticks.front()).count();
    // For 101 ticks at 100 ms spanning 10 003 ms, drift is 10 003 − 100 × 100 = 3 ms, so a
    // positive drift means the ticks ran late.
    statistics.drift = span - double(ticks.size() - 1) * interval;
    return statistics;
}

void printTickStatistics(std::int32_t interval, const TickTimes& ticks) {
    if (ticks.size() < 2) {
        std::printf("timer=%dms ticks=%zu (too few to measure)\n", int(interval), ticks.size());
        return;
    }
    const TickStatistics statistics = tickStatistics(interval, ticks);
    std::printf("timer=%dms ticks=%zu median_error_ms=%.3f p99_error_ms=%.3f max_error_ms=%.3f "
                "drift_ms=%.3f\n",
                int(interval), statistics.ticks, statistics.medianError, statistics.p99Error,
                statistics.maxError, statistics.drift);
}

} // namespace bench

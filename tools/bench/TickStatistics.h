#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace bench {

// The moments at which a timer ticked, on the steady clock.
using TickTimes = std::vector<std::chrono::steady_clock::time_point>;

struct TickStatistics {
    std::size_t ticks = 0;
    // |actual period - interval|, in milliseconds.
    double medianError = 0;
    double p99Error = 0;
    double maxError = 0;
    // The last tick's time less its ideal time, a whole number of intervals after the first.
    double drift = 0;
};

// Needs at least two ticks.
TickStatistics tickStatistics(std::int32_t interval, const TickTimes& ticks);

// One line: "timer=100ms ticks=… median_error_ms=… p99_error_ms=… max_error_ms=… drift_ms=…".
void printTickStatistics(std::int32_t interval, const TickTimes& ticks);

} // namespace bench

#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Scheduler;

// A timer control: while enabled it raises its Timer event once each Interval.
class Timer {
public:
    static constexpr std::int32_t shortestInterval = 1; // milliseconds

    // An Interval below the shortest is refused, here as in setInterval: the timer keeps the
    // shortest one.
    Timer(std::string name, std::int32_t interval, bool enabled, Scheduler& scheduler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    std::int32_t interval() const { return interval_; }
    bool enabled() const { return enabled_; }

    // A new Interval takes effect at the next switch-on. One below the shortest is a mistake
    // of the caller's and is never stored: the timer keeps the Interval it had.
    void setInterval(std::int32_t interval);
    // On from off: first tick one Interval later. On while on: nothing changes.
    // Off: no further tick, also from inside its own handler.
    void setEnabled(bool enabled);

    void setTimerHandler(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    friend class Scheduler;

    std::string name_;
    std::int32_t interval_ = shortestInterval;
    bool enabled_ = false;
    Scheduler& scheduler_;
    std::function<void()> handler_;

    // Kept by the scheduler while the timer is on.
    std::int32_t runningInterval_ = 0;
    Milliseconds due_ = 0;
    std::uint64_t switchedOnOrder_ = 0;
};

} // namespace platform

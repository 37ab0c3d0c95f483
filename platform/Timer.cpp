/*
 * Keeps a timer's Interval and on/off state. It registers with the scheduler for its whole
 * lifetime and tells the scheduler when it switches on, so the scheduler can set the first due
 * time.
 */
#include "platform/Timer.h"

#include "platform/Scheduler.h"

#include <cassert>

namespace platform {

Timer::Timer(std::string name, std::int32_t interval, bool enabled, Scheduler& scheduler)
    : name_(std::move(name)), scheduler_(scheduler) {
    // The Interval is set before enabling, so switchedOn copies a checked value.
    setInterval(interval);
    scheduler_.add(*this);
    setEnabled(enabled);
}

Timer::~Timer() {
    scheduler_.remove(*this);
}

void Timer::setInterval(std::int32_t interval) {
    assert(interval >= shortestInterval && "a timer's Interval is at least 1 ms");
    if (interval < shortestInterval) {
        return; // a zero Interval would tick for ever at one moment: never store it
    }
    interval_ = interval;
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        // Switching off touches no scheduler state; earliestDue simply skips disabled timers.
        scheduler_.switchedOn(*this);
    }
}

} // namespace platform

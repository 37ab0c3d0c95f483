#pragma once

#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace platform_test {

// Moves the clock on as the headless driver does: set to each next due time in turn, the due
// ticks run each time, up to and including the target.
inline void advanceTo(platform::VirtualClock& clock, platform::Scheduler& scheduler,
                      platform::Milliseconds target) {
    for (auto due = scheduler.nextDue(); due && *due <= target; due = scheduler.nextDue()) {
        clock.set(*due);
        scheduler.runDueTicks();
    }
    clock.set(target);
}

} // namespace platform_test

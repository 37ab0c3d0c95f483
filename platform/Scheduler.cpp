/*
 * Picks and serves timer ticks, reading and writing each registered timer's private due time,
 * running interval and switch-on order. runDueTicks loops until no enabled timer is due by the
 * clock's now, so a handler that disables or switches on timers affects the same pass.
 */
#include "platform/Scheduler.h"

#include "platform/Timer.h"

#include <algorithm>

namespace platform {

void Scheduler::remove(Timer& timer) {
    std::erase(timers_, &timer);
}

void Scheduler::switchedOn(Timer& timer) {
    // The Interval is copied, so a later setInterval leaves a running timer's period unchanged
    // until its next switch-on.
    timer.runningInterval_ = timer.interval_;
    timer.due_ = eventTime_ + timer.runningInterval_;
    timer.switchedOnOrder_ = ++switchOnCount_;
}

Timer* Scheduler::earliestDue() const {
    Timer* earliest = nullptr;
    for (Timer* timer : timers_) {
        if (!timer->enabled_) {
            continue;
        }
        if (earliest == nullptr || timer->due_ < earliest->due_ ||
            (timer->due_ == earliest->due_ &&
             timer->switchedOnOrder_ < earliest->switchedOnOrder_)) {
            earliest = timer;
        }
    }
    return earliest;
}

std::optional<Milliseconds> Scheduler::nextDue() const {
    const Timer* earliest = earliestDue();
    if (earliest == nullptr || stopped_) {
        return std::nullopt;
    }
    return earliest->due_;
}

void Scheduler::runDueTicks() {
    const Milliseconds now = clock_.now();
    while (!stopped_) {
        Timer* timer = earliestDue();
        if (timer == nullptr || timer->due_ > now) {
            break;
        }
        // With an Interval of 100 and due 1000: at now 1250 the timer is 250 behind, so it ticks
        // at 1250 and is next due at 1350; at now 1080 it ticks at 1000 and is next due at 1100.
        if (now - timer->due_ > timer->runningInterval_) {
            eventTime_ = now;
        } else {
            eventTime_ = timer->due_;
        }
        timer->due_ = eventTime_ + timer->runningInterval_;
        if (timer->handler_) {
            timer->handler_();
        }
    }
    // Handlers see their tick's due time, and the host sees now again afterwards.
    eventTime_ = now;
}

} // namespace platform

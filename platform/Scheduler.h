#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Timer;

// Serves the ticks of every timer in order of due time; of timers due at the same moment,
// the one switched on earliest ticks first. Due times never drift: a tick falls due one
// Interval after the previous due time, not after the moment the tick was served.
class Scheduler {
public:
    // Timers switched on before any event (enabled in a design) count from the clock's time
    // now, not from the clock's zero.
    explicit Scheduler(const Clock& clock) : clock_(clock), eventTime_(clock.now()) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The time of the event being handled: a tick's due time while its handler runs,
    // else the time at which the host began handling input.
    Milliseconds eventTime() const { return eventTime_; }
    // The host calls this before it hands an input event to the form.
    void beginInputEvent() { eventTime_ = clock_.now(); }

    // The earliest due time of any enabled timer.
    std::optional<Milliseconds> nextDue() const;

    // Serves every tick due at or before the clock's now. A timer that has fallen more than
    // one Interval behind (a stalled process) ticks once and falls due again one Interval
    // after now: no burst of catch-up ticks.
    void runDueTicks();

    // Stops serving ticks for good (the program has ended).
    void stop() { stopped_ = true; }

private:
    friend class Timer;
    void add(Timer& timer) { timers_.push_back(&timer); }
    void remove(Timer& timer);
    void switchedOn(Timer& timer);
    Timer* earliestDue() const;

    const Clock& clock_;
    std::vector<Timer*> timers_;
    Milliseconds eventTime_ = 0;
    std::uint64_t switchOnCount_ = 0;
    bool stopped_ = false;
};

} // namespace platform

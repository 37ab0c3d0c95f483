#include "tools/sim/Simulation.h"

namespace sim {

Simulation::Simulation() : system_(clock_, sound_), form_(system_) {
    form_.load();
}

void Simulation::wait(platform::Milliseconds milliseconds) {
    if (system_.ended()) {
        return; // nothing runs after the end, and time no longer matters
    }
    const platform::Milliseconds target = clock_.now() + milliseconds;
    platform::Scheduler& scheduler = system_.scheduler();
    for (auto due = scheduler.nextDue(); due && *due <= target; due = scheduler.nextDue()) {
        clock_.set(*due);
        scheduler.runDueTicks();
    }
    clock_.set(target);
}

} // namespace sim

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace sim {
class Simulation;
}

namespace fuzz {

// Turns bytes into a stream of the game's events: clicks anywhere or on the boss and the
// live bullets, keys, waits, "start", chosen draws, now and then "End" or the close box.
// After each event it calls `afterEvent`; it stops at the first that returns false.
void playEventStream(sim::Simulation& simulation, std::span<const std::uint8_t> bytes,
                     const std::function<bool()>& afterEvent);

} // namespace fuzz

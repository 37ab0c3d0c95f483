#pragma once

#include <string>

namespace sim {

class Simulation;

// The whole state of the game as one line of JSON, the driver's `state` output.
std::string stateJson(const Simulation& simulation);

} // namespace sim

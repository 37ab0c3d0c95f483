#pragma once

#include <iosfwd>

namespace sim {

class Simulation;

// Reads driver commands, one a line, and carries them out on the simulation. Returns the
// exit status: 0 at the end of input, 2 at the first line it cannot carry out, which it
// names on the error stream.
int runScript(Simulation& simulation, std::istream& input, std::ostream& output,
              std::ostream& errors);

} // namespace sim

// blipfront-sim: the game without a window, driven by commands on standard input.
#include "tools/sim/Script.h"
#include "tools/sim/Simulation.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    sim::Simulation simulation;
    return sim::runScript(simulation, std::cin, std::cout, std::cerr);
}

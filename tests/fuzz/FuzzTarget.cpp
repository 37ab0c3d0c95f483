// libFuzzer entry: any byte string is a legal stream of events; the game must keep its
// invariants after every one of them, and never crash.
#include "tests/fuzz/EventStream.h"
#include "tests/support/Invariants.h"
#include "tools/sim/Simulation.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sim::Simulation simulation;
    fuzz::playEventStream(simulation, {data, size}, [&simulation] {
        const std::string broken = support::brokenInvariant(simulation.form());
        if (!broken.empty()) {
            std::fprintf(stderr, "invariant broken at t=%lld: %s\n",
                         static_cast<long long>(simulation.now()), broken.c_str());
            std::abort();
        }
        return true;
    });
    return 0;
}

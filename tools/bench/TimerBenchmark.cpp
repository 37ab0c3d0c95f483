// How closely timers keep time on the real clock: a 100 ms and a 50 ms timer served by the
// front's own event loop in a real window for a while (30 s unless told otherwise), each
// tick's time taken from the steady clock.
//
// Usage: blipfront-timer-bench [SECONDS]
#include "assets/EmbeddedAssets.h"
#include "front/Front.h"
#include "front/StartupError.h"
#include "tools/bench/Metronome.h"
#include "tools/bench/TickStatistics.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int runMetronome(int seconds) {
    const bench::Metronome* metronome = nullptr;
    front::Front front(
        [&metronome, seconds](platform::System& system) {
            auto made = std::make_unique<bench::Metronome>(system, seconds * 1000);
            metronome = made.get();
            return made;
        },
        assets::embeddedFile);
    front.run();

    std::printf("Timers served by the front's event loop for %d s (video driver %s):\n", seconds,
                SDL_GetCurrentVideoDriver());
    bench::printTickStatistics(metronome->slow.interval(), metronome->slowTicks);
    bench::printTickStatistics(metronome->fast.interval(), metronome->fastTicks);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    if (argc > 2 || seconds < 1) {
        std::fprintf(stderr, "usage: %s [SECONDS]\n", argv[0]);
        return 2;
    }
    try {
        return runMetronome(seconds);
    } catch (const front::StartupError& error) {
        std::fprintf(stderr, "cannot start: %s\n", error.what());
        return 1;
    }
}

#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"
#include "tools/bench/TickStatistics.h"

namespace bench {

// A window of the game's size with a 100 ms and a 50 ms timer, the intervals of the game's
// main tick and spark. Each tick notes the time and changes the window, so that the event
// loop draws after it as in play. The timers start half a second after the program, by when
// the window is up, and the program ends when the run is over.
class Metronome final : public platform::Form {
public:
    Metronome(platform::System& system, std::int32_t runMilliseconds);

    platform::Timer slow;
    platform::Timer fast;
    TickTimes slowTicks;
    TickTimes fastTicks;

private:
    void handleLoad() override {}
    void note(TickTimes& ticks);

    platform::Timer warmUp;
    platform::Timer end;
};

} // namespace bench

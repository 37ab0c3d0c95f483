#include "tools/bench/Metronome.h"

#include "form/Pictures.h"

namespace bench {

namespace {

platform::WindowDesign metronomeWindow() {
    return {"Blipfront timers", 6540, 7275, {0xC0, 0xC0, 0xC0}, form::pictures::windowIcon};
}

} // namespace

Metronome::Metronome(platform::System& system, std::int32_t runMilliseconds)
    : platform::Form(system, metronomeWindow()), slow("slow", 100, false, system.scheduler()),
      fast("fast", 50, false, system.scheduler()), warmUp("warmUp", 500, true, system.scheduler()),
      end("end", runMilliseconds, false, system.scheduler()) {
    for (platform::Timer* timer : {&slow, &fast, &warmUp, &end}) {
        addTimer(*timer);
    }
    const std::size_t expectedTicks = static_cast<std::size_t>(runMilliseconds / 50 + 1);
    slowTicks.reserve(expectedTicks);
    fastTicks.reserve(expectedTicks);

    warmUp.setTimerHandler([this] {
        warmUp.setEnabled(false);
        // Switched on in this order, at the same moment: at a shared due time the slow timer
        // ticks first and the end comes last.
        slow.setEnabled(true);
        fast.setEnabled(true);
        end.setEnabled(true);
    });
    slow.setTimerHandler([this] { note(slowTicks); });
    fast.setTimerHandler([this] { note(fastTicks); });
    end.setTimerHandler([this] { endProgram(); });
}

void Metronome::note(TickTimes& ticks) {
    ticks.push_back(std::chrono::steady_clock::now());
    changes().markChanged();
}

} // namespace bench
